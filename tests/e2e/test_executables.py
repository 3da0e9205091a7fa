"""Each program is one 32-bit Windows GUI executable that needs nothing beside it."""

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


def test_declares_itself_aware_of_the_screen_scale_and_nothing_else(program):
    """The manifest the system reads at start: aware of the scale on every screen (system-wide
    where Windows knows no other kind), so that the window is never stretched; and no dependency,
    so the controls keep the system's classic look."""
    _, exe = program
    manifests = {name: data for (kind, name), data in exe.resources().items() if kind == RT_MANIFEST}
    assert list(manifests) == [1]
    root = ElementTree.fromstring(manifests[1])
    assert root.tag == "{urn:schemas-microsoft-com:asm.v1}assembly"
    settings = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
    assert [e.text for e in root.iter(f"{settings}dpiAware")] == ["true/pm"]
    assert [e.tag for e in root.iter() if e.tag.endswith("}dependency")] == []
