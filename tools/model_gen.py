#!/usr/bin/env python3
"""Generates the C++ model types from the schema files (format: tools/model_schema.md).

  model_gen.py --out DIR [--list] [--root SRC] AREA=FILE...

--list prints the files it would write (for CMake) and writes nothing. Files whose content
did not change are left untouched, and files of the output folder that are no longer
generated are removed.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from modelgen.cpp import Emitter, header_of, snake  # noqa: E402
from modelgen.schema import SchemaError, read_schema, resolve  # noqa: E402


def plan(inputs, root):
    """Returns {relative output path: content}."""
    types, files = [], []
    for area, path in inputs:
        label = os.path.relpath(path, root) if root else path
        with open(path, encoding="utf-8") as f:
            file_types = read_schema(label, area, label, f.read())
        files.append((area, path, label, file_types))
        types += file_types
    by_name, opaque = resolve(types)
    types = [t for t in types if t.family != "opaque"]
    files = [(area, path, label, [t for t in ts if t.family != "opaque"]) for area, path, label, ts in files]
    emitter = Emitter(by_name, opaque)
    outputs = {}
    headers = {}
    for name in list(by_name) + sorted(opaque):
        header = header_of(name)
        if header in headers:
            raise SchemaError(f"{name} and {headers[header]} would share the header {header}")
        headers[header] = name
    for t in types:
        outputs[header_of(t.name)] = emitter.enum_header(t) if t.family == "enum" else emitter.record_header(t)
    for name in sorted(opaque):
        outputs[header_of(name)] = emitter.opaque_header(name)
    for area, path, label, file_types in files:
        stem = os.path.splitext(os.path.basename(path))[0]
        outputs[f"models/src/{area}_{snake(stem)}.cpp"] = emitter.source(label, file_types)
    entities = sorted((t for t in types if t.family == "entity"), key=lambda t: t.name)
    transfers = [t for t in types if t.family == "transfer"]
    outputs["models/src/model_registries.cpp"] = emitter.registry_source(entities, transfers)
    outputs["models/secret_fields.h"] = emitter.secret_fields_header(entities + transfers)
    return outputs


def write_outputs(out_dir, outputs):
    for relative, content in outputs.items():
        path = os.path.join(out_dir, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() == content:
                    continue
        except FileNotFoundError:
            pass
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)
    wanted = {os.path.normpath(os.path.join(out_dir, r)) for r in outputs}
    for folder in ("models", "models/src"):
        full = os.path.join(out_dir, folder)
        if not os.path.isdir(full):
            continue
        for name in os.listdir(full):
            path = os.path.normpath(os.path.join(full, name))
            if os.path.isfile(path) and path not in wanted and name.endswith((".h", ".cpp")):
                os.remove(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True)
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--root", default="")
    parser.add_argument("inputs", nargs="*")
    args = parser.parse_args()
    inputs = []
    for item in args.inputs:
        area, sep, path = item.partition("=")
        if not sep:
            parser.error(f"expected AREA=FILE, got {item}")
        inputs.append((area, path))
    try:
        outputs = plan(inputs, args.root)
    except SchemaError as e:
        print(f"model_gen: {e}", file=sys.stderr)
        return 1
    if args.list:
        print("\n".join(os.path.join(args.out, r) for r in sorted(outputs)))
        return 0
    write_outputs(args.out, outputs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
