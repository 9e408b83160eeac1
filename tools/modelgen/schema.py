"""Reads model schema files (format: tools/model_schema.md) into type definitions."""

import re
from dataclasses import dataclass, field
from typing import Optional

SCALARS = ("text", "int", "real", "bool", "date")
LIST_SCALARS = SCALARS
MAP_KEYS = ("text", "int")

CPP_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq signals slots emit foreach forever
""".split())

IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
TYPE_NAME = re.compile(r"^[A-Z][A-Za-z0-9]*$")


class SchemaError(Exception):
    pass


@dataclass
class Kind:
    """A field kind: scalar ('text', ...), 'named' (record, enum or opaque), 'list' or 'map'."""
    tag: str
    name: str = ""             # scalar name, or the named type
    item: Optional["Kind"] = None    # list item, map value
    key: str = ""              # map key: 'text' or 'int'
    resolved: str = ""         # for 'named': 'enum', 'record' or 'opaque'

    def named_types(self):
        if self.tag == "named":
            yield self
        elif self.item is not None:
            yield from self.item.named_types()


@dataclass
class Field:
    key: str
    member: str
    kind: Kind
    nullable: bool
    strict: bool
    default: Optional[str]
    line: int
    secret: bool = False
    warn_missing: Optional[str] = None    # logged when the key is missing or null


@dataclass
class Relation:
    key: str
    member: str
    target: str
    is_list: bool
    line: int


@dataclass
class TypeDef:
    name: str
    family: str                # 'entity', 'transfer', 'enum' or 'opaque' (declared, defined later)
    path: str
    area: str
    line: int
    fields: list = field(default_factory=list)
    edges_name: Optional[str] = None
    relations: list = field(default_factory=list)
    values: list = field(default_factory=list)  # enum: (name, key)

    @property
    def has_edges(self):
        return self.edges_name is not None


def member_name(key):
    parts = key.split("_")
    words = [parts[0]] + ["ID" if p == "id" else p[:1].upper() + p[1:] for p in parts[1:]]
    name = "".join(words)
    if name in CPP_KEYWORDS:
        name += "_"
    return name


def tokens_of(text):
    """Splits at blanks outside brackets and quotes; drops a trailing comment."""
    out, current, depth, quoted = [], "", 0, False
    for ch in text:
        if quoted:
            current += ch
            quoted = ch != '"'
        elif ch == '"':
            current += ch
            quoted = True
        elif ch == "#" and depth == 0 and not current:
            break
        elif ch in "[{":
            depth += 1
            current += ch
        elif ch in "]}":
            depth -= 1
            current += ch
        elif ch.isspace() and depth == 0:
            if current:
                out.append(current)
            current = ""
        else:
            current += ch
    if quoted or depth:
        raise ValueError("unbalanced quotes or brackets")
    if current:
        out.append(current)
    return out


def unquote(token):
    if len(token) >= 2 and token[0] == '"' and token[-1] == '"':
        return token[1:-1]
    return token


def parse_kind(text):
    if text in SCALARS:
        return Kind("scalar", text)
    if text.startswith("[") and text.endswith("]"):
        return Kind("list", item=parse_kind(text[1:-1]))
    if text.startswith("{") and text.endswith("}"):
        inner = text[1:-1]
        key, sep, value = inner.partition(":")
        if not sep or key not in MAP_KEYS:
            raise ValueError(f"map kind {text}: write {{text:V}} or {{int:V}}")
        return Kind("map", key=key, item=parse_kind(value))
    if TYPE_NAME.match(text):
        return Kind("named", text)
    raise ValueError(f"unknown kind '{text}'")


class _Reader:
    def __init__(self, path, area, label):
        self.path, self.area, self.label = path, area, label
        self.types = []
        self.current = None
        self.in_edges = False
        self.lineno = 0

    def error(self, message):
        raise SchemaError(f"{self.label}:{self.lineno}: {message}")

    def read(self, text):
        for self.lineno, raw in enumerate(text.splitlines(), 1):
            try:
                tokens = tokens_of(raw)
            except ValueError as e:
                self.error(str(e))
            if tokens:
                try:
                    self.line(tokens)
                except ValueError as e:
                    self.error(str(e))
        return self.types

    def line(self, tokens):
        head = tokens[0]
        if head == "opaque" and len(tokens) == 2:
            if not TYPE_NAME.match(tokens[1]):
                self.error(f"type name '{tokens[1]}' must be an UpperCamelCase identifier")
            self.types.append(TypeDef(tokens[1], "opaque", self.path, self.area, self.lineno))
            self.current = None
            return
        if head in ("entity", "transfer", "enum") and len(tokens) == 2:
            if not TYPE_NAME.match(tokens[1]):
                self.error(f"type name '{tokens[1]}' must be an UpperCamelCase identifier")
            self.current = TypeDef(tokens[1], head, self.path, self.area, self.lineno)
            self.in_edges = False
            self.types.append(self.current)
            return
        if self.current is None:
            self.error("a field before any 'entity', 'transfer' or 'enum' line")
        if self.current.family == "enum":
            self.enum_value(tokens)
        elif head == "edges" and len(tokens) <= 2:
            if self.current.family != "entity":
                self.error("only an entity has a relation object")
            if self.current.has_edges:
                self.error("a second 'edges' line")
            self.current.edges_name = tokens[1] if len(tokens) == 2 else self.current.name + "Edges"
            self.in_edges = True
        elif self.in_edges:
            self.relation(tokens)
        else:
            self.field(tokens)

    def enum_value(self, tokens):
        if len(tokens) > 2 or not IDENTIFIER.match(tokens[0]):
            self.error("an enum line is: VALUE [\"wire_key\"]")
        name = tokens[0] + "_" if tokens[0] in CPP_KEYWORDS else tokens[0]
        key = unquote(tokens[1]) if len(tokens) == 2 else tokens[0]
        if any(v[0] == name for v in self.current.values):
            self.error(f"enum value '{name}' defined twice")
        self.current.values.append((name, key))

    FLAGS = ("strict", "secret")

    def options(self, tokens, allowed):
        """Parses the flags and the WORD VALUE options after the kind."""
        result = {"strict": False, "secret": False, "as": None, "default": None, "warn_missing": None}
        i = 0
        while i < len(tokens):
            word = tokens[i]
            if word not in allowed:
                self.error(f"unexpected '{word}' (allowed here: {', '.join(allowed)})")
            if word in self.FLAGS:
                result[word] = True
                i += 1
                continue
            if i + 1 >= len(tokens):
                self.error(f"'{word}' needs a value")
            result[word] = tokens[i + 1]
            i += 2
        if result["as"] is not None and not IDENTIFIER.match(result["as"]):
            self.error(f"member name '{result['as']}' is not an identifier")
        return result

    def member_for(self, key, explicit):
        member = explicit or member_name(key)
        if not IDENTIFIER.match(member):
            self.error(f"key '{key}' gives no identifier; name the member with 'as NAME'")
        return member

    def field(self, tokens):
        if len(tokens) < 2:
            self.error("a field line is: KEY KIND [strict] [secret] [as MEMBER] [default VALUE] [warn_missing \"TEXT\"]")
        key, kind_text = unquote(tokens[0]), tokens[1]
        nullable = kind_text.endswith("?")
        kind = parse_kind(kind_text[:-1] if nullable else kind_text)
        opts = self.options(tokens[2:], ("strict", "secret", "as", "default", "warn_missing"))
        strict = opts["strict"]
        is_int = kind.tag == "scalar" and kind.name == "int"
        is_text_map = kind.tag == "map" and kind.key == "text" and kind.item.tag == "scalar" and kind.item.name == "text"
        if strict and not (is_int or is_text_map):
            self.error("'strict' applies to int and {text:text} only")
        if key == "id" and is_int and self.current.family == "entity":
            strict = True
        if kind.tag == "map" and nullable:
            self.error("a map is never nullable")
        if opts["default"] is not None and (nullable or kind.tag in ("list", "map")):
            self.error("'default' applies to non-null scalars and enums only")
        warning = opts["warn_missing"]
        if warning is not None and not (len(warning) >= 2 and warning[0] == warning[-1] == '"'):
            self.error("'warn_missing' takes a text in double quotes")
        self.current.fields.append(
            Field(key, self.member_for(key, opts["as"]), kind, nullable, strict, opts["default"], self.lineno,
                  opts["secret"], None if warning is None else unquote(warning)))

    def relation(self, tokens):
        if len(tokens) not in (2, 4):
            self.error("a relation line is: KEY TARGET or KEY [TARGET], optionally 'as MEMBER'")
        key, target = unquote(tokens[0]), tokens[1]
        opts = self.options(tokens[2:], ("as",))
        is_list = target.startswith("[") and target.endswith("]")
        if is_list:
            target = target[1:-1]
        if not TYPE_NAME.match(target):
            self.error(f"relation target '{target}' is not a type name")
        self.current.relations.append(Relation(key, self.member_for(key, opts["as"]), target, is_list, self.lineno))


def read_schema(path, area, label, text):
    return _Reader(path, area, label).read(text)


def resolve(types):
    """Checks the definitions across all files and resolves named kinds.
    Returns (types by name, names of opaque records)."""
    by_name = {}
    declared = {}
    for t in types:
        seen = declared if t.family == "opaque" else by_name
        if t.name in seen:
            other = seen[t.name]
            raise SchemaError(f"{t.path}:{t.line}: {t.name} is already defined in {other.path}:{other.line}")
        seen[t.name] = t
    for name, t in declared.items():
        if name in by_name:
            other = by_name[name]
            raise SchemaError(f"{t.path}:{t.line}: {name} is defined in {other.path}:{other.line}; remove its opaque line")
    types = [t for t in types if t.family != "opaque"]
    for t in types:
        if t.edges_name:
            if t.edges_name in by_name:
                raise SchemaError(f"{t.path}:{t.line}: relation object {t.edges_name} clashes with a type")
    opaque = set(declared)

    def fail(t, line, message):
        raise SchemaError(f"{t.path}:{line}: {t.name}: {message}")

    for t in types:
        if t.family == "enum":
            if not t.values:
                fail(t, t.line, "an enum needs at least one value")
            continue
        keys, members = set(), set()
        entries = [(f.key, f.member, f.line) for f in t.fields]
        if t.has_edges:
            entries.append(("edges", "edges", t.line))
        for key, member, line in entries:
            if key in keys:
                fail(t, line, f"key '{key}' used twice")
            if member in members:
                fail(t, line, f"member '{member}' used twice")
            keys.add(key)
            members.add(member)
        relation_keys, relation_members = set(), set()
        for r in t.relations:
            if r.key in relation_keys or r.member in relation_members:
                fail(t, r.line, f"relation '{r.key}' used twice")
            relation_keys.add(r.key)
            relation_members.add(r.member)
            target = by_name.get(r.target)
            if target is None:
                opaque.add(r.target)
            elif target.family != "entity":
                fail(t, r.line, f"relation target {r.target} is not an entity")
        for f in t.fields:
            for named in f.kind.named_types():
                target = by_name.get(named.name)
                if target is None:
                    named.resolved = "opaque"
                    opaque.add(named.name)
                elif target.family == "enum":
                    named.resolved = "enum"
                else:
                    named.resolved = "record"
                    if t.family == "entity" and target.family == "transfer":
                        fail(t, f.line, f"an entity cannot hold the transfer type {named.name}")
            check_field(t, f, fail, by_name)
    return by_name, opaque


def check_field(t, f, fail, by_name):
    kind = f.kind
    if kind.tag == "list":
        if kind.item.tag == "named" and kind.item.resolved == "enum":
            fail(t, f.line, "lists of enums are not supported")
        if kind.item.tag in ("list", "map"):
            fail(t, f.line, "lists hold scalars or records")
    if kind.tag == "map":
        value = kind.item
        while value.tag == "map":
            value = value.item
        if value.tag == "list" or (value.tag == "named" and value.resolved == "enum") or (
                value.tag == "scalar" and value.name == "bool"):
            fail(t, f.line, "map values are text, int, real, date, a record or a map")
    if kind.tag == "named":
        if kind.resolved == "enum":
            if f.nullable:
                fail(t, f.line, "an enum is never nullable")
            values = [v[0] for v in by_name[kind.name].values]
            if f.default is not None and f.default not in values:
                fail(t, f.line, f"default '{f.default}' is no value of {kind.name}")
        else:
            if f.default is not None:
                fail(t, f.line, "a record takes no default")
            if t.family == "entity" and not f.nullable:
                fail(t, f.line, "an entity's nested record must be nullable (write the kind with '?')")
    if kind.tag == "scalar" and f.default is not None:
        check_default(t, f, fail)


def check_default(t, f, fail):
    value, name = f.default, f.kind.name
    ok = {
        "text": lambda v: len(v) >= 2 and v[0] == '"' and v[-1] == '"',
        "int": lambda v: re.fullmatch(r"[+-]?\d+", v) is not None,
        "real": lambda v: re.fullmatch(r"[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?", v) is not None,
        "bool": lambda v: v in ("true", "false"),
        "date": lambda v: False,
    }[name](value)
    if not ok:
        fail(t, f.line, f"default '{value}' does not suit kind {name}")
