# Warnings for our own targets; third-party headers come in as system includes.
add_compile_options(-Wall -Wextra)
# A unity source includes the sources of its batch, so GCC takes a coroutine frame of a header's
# template that holds a source's file-local type for a header's type without linkage; built one by
# one, the sources give no such warning.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-subobject-linkage)
endif()
