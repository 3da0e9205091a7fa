"""Each program is one 32-bit Windows GUI executable that needs nothing beside it and starts on
every Windows from XP SP3 on."""

import csv
import re
import xml.etree.ElementTree as ElementTree

import pytest

from harness import BIN, REPO
from pe_file import (MACHINE_I386, PE32_MAGIC, RT_GROUP_ICON, RT_MANIFEST, RT_RCDATA, RT_VERSION,
                     SUBSYSTEM_WINDOWS_GUI, PeFile, icon_images, version_record)

PROGRAMS = {
    "Quenlo": REPO / "link/material/Quenlo/background.bmp",
    "Varsk": REPO / "link/material/Varsk/background.jpg",
    "mail": REPO / "mail/background.jpg",
}
# Windows' own libraries; the C runtime msvcrt.dll comes with every Windows.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "ole32.dll", "oleaut32.dll", "comctl32.dll",
               "msvcrt.dll", "advapi32.dll", "windowscodecs.dll"}
# The Windows versions that the table of functions names, oldest first, as the functions' reference
# pages name them; the programs start on the oldest that the build declares.
WINDOWS_VERSIONS = ["Windows 2000 Professional", "Windows XP", "Windows XP with SP1", "Windows XP with SP2",
                    "Windows XP with SP3", "Windows Vista", "Windows 7", "Windows 8", "Windows 8.1",
                    "Windows 10"]
OLDEST_WINDOWS = "Windows XP with SP3"
FUNCTIONS_TABLE = REPO / "tests/e2e/windows_functions.tsv"

ASSEMBLY_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASSEMBLY_V3 = "{urn:schemas-microsoft-com:asm.v3}"
WINDOWS_SETTINGS = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
# The elements of the asm.v1 namespace that Windows XP's manifest reader takes in an application
# manifest, by parent; it refuses any other there, but skips elements of namespaces it does not know.
XP_MANIFEST_CHILDREN = {
    "assembly": {"assemblyIdentity", "description", "dependency", "file", "noInherit", "noInheritable"},
    "assemblyIdentity": set(),
}


@pytest.fixture(scope="module", params=sorted(PROGRAMS))
def program(request):
    return request.param, PeFile(BIN / f"{request.param}.exe")


def test_is_a_32_bit_gui_program_for_intel_386(program):
    _, exe = program
    assert exe.machine == MACHINE_I386
    assert exe.magic == PE32_MAGIC
    assert exe.subsystem == SUBSYSTEM_WINDOWS_GUI


def test_needs_no_library_beyond_windows_own(program):
    _, exe = program
    imported = {name.lower() for name in exe.imported_dlls()}
    assert imported and imported <= SYSTEM_DLLS, imported - SYSTEM_DLLS


def windows_functions():
    """{(DLL, function): the oldest Windows that has it} from the committed table."""
    with FUNCTIONS_TABLE.open(encoding="utf-8") as table:
        rows = csv.DictReader((line for line in table if not line.startswith("#")), delimiter="\t")
        return {(row["dll"].lower(), row["function"]): row["minimum client"] for row in rows}


def test_imports_only_functions_that_the_oldest_windows_has(program):
    """A function that an older Windows lacks keeps the program from starting there at all, while
    Wine, which has them all, starts it."""
    _, exe = program
    known = windows_functions()
    assert set(known.values()) <= set(WINDOWS_VERSIONS), set(known.values()) - set(WINDOWS_VERSIONS)
    oldest = WINDOWS_VERSIONS.index(OLDEST_WINDOWS)
    faults = []
    for dll, function in exe.imported_functions():
        if isinstance(function, int):
            faults.append(f"{dll} ordinal {function}: imported by number, which differs between versions")
        elif (dll.lower(), function) not in known:
            faults.append(f"{dll} {function}: not in {FUNCTIONS_TABLE.name}; look up its minimum supported "
                          "client and add it")
        elif WINDOWS_VERSIONS.index(known[dll.lower(), function]) > oldest:
            faults.append(f"{dll} {function}: needs {known[dll.lower(), function]}")
    assert not faults, "\n".join(faults)


def test_carries_version_1_00_in_chinese_with_its_own_name(program):
    name, exe = program
    record = version_record(exe.resources()[(RT_VERSION, 1)])
    assert record["signature"] == 0xFEEF04BD
    assert record["file_version"] == record["product_version"] == (1, 0, 0, 0)
    strings = {key: value for (table, key), value in record["strings"].items() if table == "080404b0"}
    assert strings["FileVersion"] == strings["ProductVersion"] == "1.00"
    assert strings["InternalName"] == name
    assert strings["OriginalFilename"] == f"{name}.exe"
    assert record["translations"] == [(0x0804, 1200)]


def test_icon_has_two_colour_and_sixteen_colour_images(program):
    _, exe = program
    groups = [data for (kind, _), data in exe.resources().items() if kind == RT_GROUP_ICON]
    assert len(groups) == 1
    assert sorted(icon_images(groups[0])) == sorted([(32, 32, 2, 1), (32, 32, 16, 4), (16, 16, 16, 4)])


def test_carries_its_background_picture_byte_for_byte(program):
    name, exe = program
    assert exe.resources()[(RT_RCDATA, "BACKGROUND")] == PROGRAMS[name].read_bytes()


def manifest(exe):
    """The manifest that the system reads at start, as a tree, and as its text."""
    manifests = {name: data for (kind, name), data in exe.resources().items() if kind == RT_MANIFEST}
    assert list(manifests) == [1]
    return ElementTree.fromstring(manifests[1]), manifests[1].decode("utf-8")


def test_declares_itself_aware_of_the_screen_scale_and_depends_on_nothing(program):
    """Aware of the scale on every screen (system-wide where Windows knows no other kind), so that
    the window is never stretched; and no dependency, so the controls keep the system's classic look."""
    _, exe = program
    root, _ = manifest(exe)
    assert root.tag == f"{ASSEMBLY_V1}assembly"
    assert [e.text for e in root.iter(f"{WINDOWS_SETTINGS}dpiAware")] == ["true/pm"]
    # Where later Windows read it: in the asm.v3 namespace, which Windows XP skips.
    path = f"{ASSEMBLY_V3}application/{ASSEMBLY_V3}windowsSettings/{WINDOWS_SETTINGS}dpiAware"
    assert [e.text for e in root.findall(path)] == ["true/pm"]
    assert [e.tag for e in root.iter() if e.tag.endswith("}dependency")] == []


def test_manifest_is_one_that_windows_xp_reads(program):
    """Windows XP refuses to start a program whose manifest lacks the identity or holds an element
    of its own namespace that it does not expect there."""
    _, exe = program
    root, text = manifest(exe)
    assert root.tag == f"{ASSEMBLY_V1}assembly" and root.get("manifestVersion") == "1.0"
    identity = root[0]
    assert identity.tag == f"{ASSEMBLY_V1}assemblyIdentity"
    assert identity.get("type") == "win32" and identity.get("name")
    assert identity.get("processorArchitecture") == "x86"
    assert re.fullmatch(r"\d+\.\d+\.\d+\.\d+", identity.get("version", ""))

    def unexpected(parent):
        name = parent.tag.removeprefix(ASSEMBLY_V1)
        for child in parent:
            if child.tag.startswith(ASSEMBLY_V1):
                if child.tag.removeprefix(ASSEMBLY_V1) not in XP_MANIFEST_CHILDREN.get(name, set()):
                    yield f"{child.tag} in {name}"
                yield from unexpected(child)

    assert list(unexpected(root)) == []
    # Windows XP SP2 without a later fix restarts the machine on an element that declares two
    # namespaces.
    assert [tag for tag in re.findall(r"<[^!?][^>]*>", text) if tag.count("xmlns") > 1] == []


def test_runs_with_the_rights_of_whoever_starts_it(program):
    """Without this request, Windows Vista and later redirect a 32-bit program's writes into a
    protected folder to the user's VirtualStore, where a saved result would not be where it was
    saved."""
    _, exe = program
    root, _ = manifest(exe)
    path = "/".join(f"{ASSEMBLY_V3}{name}" for name in
                    ("trustInfo", "security", "requestedPrivileges", "requestedExecutionLevel"))
    assert [e.attrib for e in root.findall(path)] == [{"level": "asInvoker", "uiAccess": "false"}]
