"""A save that fails: an error box names the file and the system's reason, and the program goes
on with its drawing, pen width and read-outs; the result picture saved before stays whole; and
once the cause is gone the next save succeeds. A save writes a new file beside the result picture
and then puts it in its place, so no half-written file is ever left under the result name, nor
any temporary file after a failure."""

import os
import shutil
import subprocess

import pytest

import harness
from harness import box_text, close_box, message_boxes, read_bmp
from link_layout import (QUENLO, RIGHT_ARROW, canvas_at_start, canvas_becomes, canvas_on_screen, centre, differences,
                         draw, face_colour, on_canvas, readouts, save, scroll_value)

BUILD = QUENLO  # both builds share the saving; Quenlo stands for both here
AS_ROOT = os.geteuid() == 0
# The system's reasons, as Wine words them in Chinese.
ACCESS_DENIED = "访问被拒绝。"
DISK_FULL = "磁盘满。"


class DirectoryUnderTheName:
    """A directory stands where the result picture would go."""
    reason = ACCESS_DENIED
    saved_before = False  # there cannot be a result picture under that name

    def __init__(self, workdir):
        self.path = workdir / BUILD.result_name

    def prepare(self):
        pass

    def cause(self):
        self.path.mkdir()

    def remove(self):
        self.path.rmdir()

    def clean_up(self):
        pass


class ReadOnlyDirectory:
    """The working directory stops allowing writes."""
    reason = ACCESS_DENIED
    saved_before = True

    def __init__(self, workdir):
        self.lock = harness.ReadOnlyDirectory(workdir)

    def prepare(self):
        pass

    def cause(self):
        self.lock.apply()

    def remove(self):
        self.lock.undo()

    def clean_up(self):
        self.lock.undo(lazily=True)


class FullDisk:
    """The working directory lies on a small file system of its own; another file fills it so far
    that a second result picture no longer fits beside the first."""
    reason = DISK_FULL
    saved_before = True

    def __init__(self, workdir):
        self.workdir = workdir
        self.filler = workdir.parent / "filler-of-the-disk"
        self.mounted = False

    def prepare(self):
        if not AS_ROOT:
            pytest.skip("mounting a small file system needs root")
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4m", "tmpfs", self.workdir], check=True)
        self.mounted = True
        self.filler = self.workdir / ".filler"

    def cause(self):
        free = shutil.disk_usage(self.workdir).free
        with open(self.filler, "wb") as out:
            out.write(bytes(free - 400 * 1024))

    def remove(self):
        self.filler.unlink()

    def clean_up(self):
        if self.mounted:
            subprocess.run(["umount", "-l", self.workdir], check=False)


FAULTS = [DirectoryUnderTheName, ReadOnlyDirectory, FullDisk]


@pytest.mark.parametrize("fault_kind", FAULTS, ids=lambda kind: kind.__name__)
def test_failed_save_keeps_the_window_and_the_earlier_picture(start, session, tmp_path, fault_kind):
    workdir = tmp_path / "work"
    workdir.mkdir()
    fault = fault_kind(workdir)
    app = None
    try:
        fault.prepare()
        app = start(BUILD.program, BUILD.title, workdir=workdir)
        bare = canvas_at_start(BUILD, face_colour(app, session.screenshot()))
        app.click(*RIGHT_ARROW)
        app.wait_for(lambda: readouts(app)[2] == "9", what="pen width 9")
        drawing = draw(app, bare, [(100, 100), (140, 120), (200, 150)], 9)
        earlier = save(app, BUILD) if fault.saved_before else None
        drawing = draw(app, drawing, [(300, 300), (330, 310), (380, 330)], 9)
        held = readouts(app)

        fault.cause()
        files_before = sorted(p.name for p in workdir.iterdir())
        app.click(*centre("Command7"))
        box = app.wait_for(lambda: message_boxes(session), what="an error box")[0]
        shot = session.screenshot(keep_as=f"link_save_error_{fault_kind.__name__}")
        text = box_text(box)
        assert f"“{BUILD.result_name}”" in text and text.endswith(fault.reason), text
        assert box["pid"] == app.info["pid"]

        # Behind the box the program goes on as it was; the earlier picture is untouched and
        # nothing else is left in the directory.
        app.assert_running()
        assert readouts(app) == held and scroll_value(app, refresh=False) == 9
        bx, by, bw, bh = box["window"]
        cx, cy = app.screen_point(*on_canvas(0, 0))
        behind = canvas_on_screen(app, shot)
        expected = drawing.copy()
        expected.paste((0, 0, 0), (bx - cx, by - cy, bx - cx + bw, by - cy + bh))
        behind.paste((0, 0, 0), (bx - cx, by - cy, bx - cx + bw, by - cy + bh))
        assert differences(behind, expected) == []
        if earlier is not None:
            assert (workdir / BUILD.result_name).read_bytes() == earlier
        assert sorted(p.name for p in workdir.iterdir()) == files_before

        close_box(app, box)
        assert message_boxes(session) == []
        canvas_becomes(app, drawing, "the drawing after the box")
        app.assert_running()

        fault.remove()
        assert differences(read_bmp(save(app, BUILD)), drawing) == []
        assert sorted(p.name for p in workdir.iterdir()) == [BUILD.result_name]
        assert readouts(app) == held
    finally:
        if app:
            app.kill()
        fault.clean_up()
