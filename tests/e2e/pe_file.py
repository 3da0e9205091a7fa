"""Reads what the tests need from a Windows executable: its machine, kind and subsystem, the DLLs
and functions it imports, and its resources (version record, icons, embedded data)."""

import struct

MACHINE_I386 = 0x14C
PE32_MAGIC = 0x10B
SUBSYSTEM_WINDOWS_GUI = 2
RT_ICON, RT_RCDATA, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 10, 14, 16, 24


class PeFile:
    def __init__(self, path):
        self.data = open(path, "rb").read()
        if self.data[:2] != b"MZ":
            raise ValueError("not an executable")
        pe = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        (self.machine, sections, _, _, _, optional_size, self.characteristics) = \
            struct.unpack_from("<HHIIIHH", self.data, pe + 4)
        optional = pe + 24
        self.magic = struct.unpack_from("<H", self.data, optional)[0]
        self.subsystem = struct.unpack_from("<H", self.data, optional + 68)[0]
        directories = optional + 96  # PE32 layout
        self.directories = [struct.unpack_from("<II", self.data, directories + 8 * i) for i in range(16)]
        table = optional + optional_size
        self.sections = [struct.unpack_from("<8sIIII", self.data, table + 40 * i) for i in range(sections)]

    def offset(self, rva):
        for _, virtual_size, address, raw_size, raw_offset in self.sections:
            if address <= rva < address + max(virtual_size, raw_size):
                return raw_offset + rva - address
        raise ValueError(f"address {rva:#x} in no section")

    def c_string(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def imported_dlls(self):
        return [dll for dll, _ in self._import_descriptors()]

    def imported_functions(self):
        """(DLL, function) for every import; the function is its ordinal number where it is
        imported by number rather than by name."""
        imports = []
        for dll, table in self._import_descriptors():
            at = self.offset(table)
            while entry := struct.unpack_from("<I", self.data, at)[0]:
                imported_by_number = entry & 0x80000000
                # A named entry points at a two-byte hint followed by the name.
                imports.append((dll, entry & 0xFFFF if imported_by_number else self.c_string(entry + 2)))
                at += 4
        return imports

    def _import_descriptors(self):
        """(DLL name, address of its lookup table) for each imported DLL."""
        rva, _ = self.directories[1]
        at = self.offset(rva)
        while True:
            lookup, _, _, name, thunks = struct.unpack_from("<IIIII", self.data, at)
            if not (lookup or name or thunks):
                return
            # Some linkers leave the lookup table out; the address table then holds the same.
            yield self.c_string(name), lookup or thunks
            at += 20

    def resources(self):
        """{(type, name): bytes} for every resource, its first language."""
        base_rva, _ = self.directories[2]
        base = self.offset(base_rva)
        found = {}

        def entries(directory):
            named, numbered = struct.unpack_from("<HH", self.data, base + directory + 12)
            for i in range(named + numbered):
                ident, target = struct.unpack_from("<II", self.data, base + directory + 16 + 8 * i)
                key = self._resource_name(base + (ident & 0x7FFFFFFF)) if ident & 0x80000000 else ident
                yield key, target

        for kind, types in entries(0):
            for name, names in entries(types & 0x7FFFFFFF):
                _, leaf = next(entries(names & 0x7FFFFFFF))
                data_rva, size = struct.unpack_from("<II", self.data, base + leaf)
                found[(kind, name)] = self.data[self.offset(data_rva):self.offset(data_rva) + size]
        return found

    def _resource_name(self, at):
        length = struct.unpack_from("<H", self.data, at)[0]
        return self.data[at + 2:at + 2 + 2 * length].decode("utf-16-le")


def icon_images(group):
    """(width, height, colours, bits per pixel) of each image of an icon group resource."""
    _, _, count = struct.unpack_from("<HHH", group, 0)
    images = []
    for i in range(count):
        width, height, colours, _, _, bits, _, _ = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        images.append((width or 256, height or 256, colours, bits))
    return images


def version_record(block):
    """The fixed file version, the strings and the translations of a version resource."""
    def walk(at, end):
        while at < end:
            length, value_length, is_text = struct.unpack_from("<HHH", block, at)
            key_end = block.index(b"\0\0", at + 6)
            while (key_end - at) % 2:
                key_end = block.index(b"\0\0", key_end + 1)
            key = block[at + 6:key_end].decode("utf-16-le")
            value_at = (key_end + 2 + 3) & ~3
            value_size = value_length * 2 if is_text else value_length
            yield key, block[value_at:value_at + value_size], (value_at + value_size + 3) & ~3, at + length
            at = (at + length + 3) & ~3

    root_key, fixed, children, end = next(walk(0, len(block)))
    assert root_key == "VS_VERSION_INFO"
    signature, _, ms, ls, product_ms, product_ls = struct.unpack_from("<IIIIII", fixed, 0)
    record = {"signature": signature, "file_version": (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF),
              "product_version": (product_ms >> 16, product_ms & 0xFFFF, product_ls >> 16, product_ls & 0xFFFF),
              "strings": {}, "translations": []}
    for key, _, inner, inner_end in walk(children, end):
        if key == "StringFileInfo":
            for table, _, strings_at, strings_end in walk(inner, inner_end):
                for name, value, _, _ in walk(strings_at, strings_end):
                    record["strings"][(table.lower(), name)] = value.decode("utf-16-le").rstrip("\0")
        elif key == "VarFileInfo":
            for _, value, _, _ in walk(inner, inner_end):
                record["translations"] += [struct.unpack_from("<HH", value, i) for i in range(0, len(value), 4)]
    return record
