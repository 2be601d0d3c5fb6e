# The page builds the title once the splash's and the title's packs are in, while the rest still
# arrives: the title must need nothing else, or the page would stop on a missing picture (or play
# a sound it does not have). The game is run headless on exactly those files, at 1x and 2x.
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

TITLE_STEP = 1
# The title shows, its quit dialog opens with the back key and closes again.
SCRIPT = "at 4 dump\nat 4.5 key back\nat 5 key back\nat 5.5 dump\nat 6 quit\n"


def step_of(packs, name):
    return next(step for _, step, pattern in packs if re.search(pattern, name))


class TheTitlesPacks(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.binary = os.environ["COOKABOO_BINARY"]
        cls.assets = os.environ["COOKABOO_ASSET_DIR"]
        cls.names = make_site.manifest_files(os.path.join(ROOT, "assets", "manifest.tsv"))
        cls.early_sounds = {n for n in cls.names if n.endswith(".mp3") and step_of(make_site.SOUND_PACKS, n) <= TITLE_STEP}

    def play_from_early_packs(self, density):
        with tempfile.TemporaryDirectory() as folder:
            for name in self.names:
                if name.endswith(".mp3"):
                    if name in self.early_sounds:
                        shutil.copy(os.path.join(self.assets, name), folder)
                    continue
                if step_of(make_site.PICTURE_PACKS, name) > TITLE_STEP:
                    continue
                at_1x = density == 1 or re.search(make_site.AT_1X_ONLY, name)
                sub = "" if at_1x else f"{density}x"
                os.makedirs(os.path.join(folder, sub), exist_ok=True)
                shutil.copy(os.path.join(self.assets, sub, name), os.path.join(folder, sub, name))
            os.makedirs(os.path.join(folder, f"{density}x"), exist_ok=True)
            run = subprocess.run([self.binary, "--headless", "--assets", folder, "--density", str(density),
                                  "--script", "-", "--trace", "-"], input=SCRIPT, capture_output=True, text=True,
                                 timeout=60)
        self.assertEqual(run.returncode, 0, run.stderr)
        return [json.loads(line) for line in run.stdout.splitlines()]

    def test_the_title_and_its_quit_dialog_need_nothing_the_last_packs_bring(self):
        for density in (1, 2):
            with self.subTest(density=density):
                trace = self.play_from_early_packs(density)
                dumps = [e for e in trace if e["ev"] == "dump"]
                self.assertEqual([d["scene"] for d in dumps], ["Home", "Home"])
                played = {e["file"] for e in trace if e["ev"] in ("sound", "music") and "file" in e}
                self.assertTrue(played, "the title plays its music")
                self.assertLessEqual(played, self.early_sounds, "every sound played comes with the title's packs")


if __name__ == "__main__":
    unittest.main()
