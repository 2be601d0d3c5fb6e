# The page builds each scene once the packs that scene's row names are in, while the rest still
# arrives: each scene must need nothing else, or the page would stop on a missing picture (or play
# a sound it does not have). The game is run headless from each scene on exactly those files.
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "platform", "web"))
import make_site  # noqa: E402  (the site's own pack tables)

# Each scene is built and dumped, then left with the back key (the title: its quit dialog opened and closed).
SCRIPT = "at 1 dump\nat 1.5 key back\nat 2 key back\nat 2.5 dump\nat 3 quit\n"
TITLE_SCRIPT = "at 4 dump\nat 4.5 key back\nat 5 key back\nat 5.5 dump\nat 6 quit\n"
SCENES = ("Home", "Selection") + make_site.STAGES


def pack_of(packs, name):
    return next(row for row in packs if re.search(row[3], name))


class EachScenesPacks(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.binary = os.environ["COOKABOO_BINARY"]
        cls.assets = os.environ["COOKABOO_ASSET_DIR"]
        cls.names = make_site.manifest_files(os.path.join(ROOT, "assets", "manifest.tsv"))

    def needed_by(self, scene, name):
        """Whether the page has `name` in before `scene` is built: its own packs and the title's and the
        selection's, which every way to a later scene passes (and its home button and Back lead to)."""
        packs = make_site.SOUND_PACKS if name.endswith(".mp3") else make_site.PICTURE_PACKS
        needs = pack_of(packs, name)[2]
        return scene in needs or (scene != "Home" and ("Home" in needs or "Selection" in needs))

    def play_from_its_packs(self, scene, density, script):
        """Runs the game headless from `scene` (none: the splash) on the files of the packs it needs."""
        with tempfile.TemporaryDirectory() as folder:
            os.makedirs(os.path.join(folder, f"{density}x"), exist_ok=True)
            for name in self.names:
                if not self.needed_by(scene or "Home", name) and not (scene is None and name == "splash.jpg"):
                    continue
                at_1x = density == 1 or name.endswith(".mp3") or re.search(make_site.AT_1X_ONLY, name)
                sub = "" if at_1x else f"{density}x"
                shutil.copy(os.path.join(self.assets, sub, name), os.path.join(folder, sub, name))
            command = [
                self.binary,
                "--headless",
                "--assets",
                folder,
                "--density",
                str(density),
                "--script",
                "-",
                "--trace",
                "-",
            ] + (["--scene", scene] if scene else [])
            run = subprocess.run(command, input=script, capture_output=True, text=True, timeout=60)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertNotIn("cookaboo: cannot play", run.stderr, run.stderr)
        return [json.loads(line) for line in run.stdout.splitlines()]

    def test_the_splash_then_the_title_need_only_their_own_packs(self):
        for density in (1, 2):
            with self.subTest(density=density):
                trace = self.play_from_its_packs(None, density, TITLE_SCRIPT)
                self.assertEqual([d["scene"] for d in trace if d["ev"] == "dump"], ["Home", "Home"])
                self.assertTrue(any(e["ev"] == "music" for e in trace), "the title plays its music")

    def test_each_scene_needs_only_the_packs_its_row_names(self):
        for scene in SCENES:
            with self.subTest(scene=scene):
                trace = self.play_from_its_packs(scene, 2, SCRIPT)
                self.assertEqual([d["scene"] for d in trace if d["ev"] == "dump"][0], scene)

    def test_every_file_lands_in_a_pack(self):
        for name in self.names:
            packs = make_site.SOUND_PACKS if name.endswith(".mp3") else make_site.PICTURE_PACKS
            self.assertTrue(any(re.search(row[3], name) for row in packs), name)


if __name__ == "__main__":
    unittest.main()
