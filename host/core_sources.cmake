# The host's plain C++ core (start-up, marker, key policy, bundle), relative to host/; built
# into the Linux program and into the Windows build alike.
set(HOST_CORE_SOURCES
  startup/host_constants.h
  startup/dpi_scale.h
  startup/host_startup.cpp startup/host_startup.h
  startup/command_line.cpp startup/command_line.h
  startup/exam_marker.cpp startup/exam_marker.h
  startup/launch_link.cpp startup/launch_link.h
  lockdown/key_policy.cpp lockdown/key_policy.h
  lockdown/exam_lock_down.cpp lockdown/exam_lock_down.h
  engine/engine_bundle.cpp engine/engine_bundle.h
  engine/plugin_names.h
  platform/platform.h)
