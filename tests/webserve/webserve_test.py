"""The web game's server: types, caching, compression and what it refuses, over a real socket."""
import gzip
import http.client
import os
import subprocess
import sys
import tempfile
import time
import unittest

SERVER = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "webserve")


class WebServe(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = tempfile.TemporaryDirectory()
        files = {
            "index.html": b"<!doctype html><p>hello</p>" * 20,
            "cookaboo.0123abcd.wasm": b"\0asm" + bytes(4000),
            "cookaboo.0123abcd.js": b"var x = 1;\n" * 50,
            "sw.js": b"self.addEventListener('fetch', () => {});\n",
            "manifest.webmanifest": b'{"name": "Cookaboo"}',
            "splash.9f8e7d6c.jpg": b"\xff\xd8\xff" + bytes(100),
            "pre.js": b"// long " * 100,
            "pre.js.br": b"BROTLI-BYTES",
        }
        for name, data in files.items():
            with open(os.path.join(cls.site.name, name), "wb") as f:
                f.write(data)
        cls.outside = tempfile.NamedTemporaryFile(dir=os.path.dirname(cls.site.name), delete=False)
        os.symlink(cls.outside.name, os.path.join(cls.site.name, "escape.txt"))
        os.mkdir(os.path.join(cls.site.name, "folder"))
        cls.server = subprocess.Popen([sys.executable, SERVER, cls.site.name, "--port", "0", "--quiet"],
                                      stdout=subprocess.PIPE, text=True)
        line = cls.server.stdout.readline()
        cls.port = int(line.rsplit(":", 1)[1].strip("/\n"))

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.site.cleanup()
        os.unlink(cls.outside.name)

    def get(self, path, method="GET", **headers):
        conn = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        conn.request(method, path, headers=headers)
        response = conn.getresponse()
        body = response.read()
        conn.close()
        return response, body

    def test_each_kind_of_file_is_sent_with_its_type_and_its_cache_rule(self):
        cases = [
            ("/", "text/html; charset=utf-8", "no-cache"),
            ("/cookaboo.0123abcd.wasm", "application/wasm", "public, max-age=31536000, immutable"),
            ("/cookaboo.0123abcd.js", "text/javascript; charset=utf-8", "public, max-age=31536000, immutable"),
            ("/sw.js", "text/javascript; charset=utf-8", "no-cache"),
            ("/manifest.webmanifest", "application/manifest+json", "no-cache"),
            ("/splash.9f8e7d6c.jpg", "image/jpeg", "public, max-age=31536000, immutable"),
        ]
        for path, kind, cache in cases:
            with self.subTest(path=path):
                response, _ = self.get(path)
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader("Content-Type"), kind)
                self.assertEqual(response.getheader("Cache-Control"), cache)

    def test_text_and_webassembly_are_compressed_for_a_browser_that_accepts_it_and_pictures_are_not(self):
        response, body = self.get("/cookaboo.0123abcd.wasm", **{"Accept-Encoding": "gzip, deflate, br"})
        self.assertEqual(response.getheader("Content-Encoding"), "gzip")
        self.assertEqual(gzip.decompress(body), b"\0asm" + bytes(4000))
        self.assertEqual(response.getheader("Vary"), "Accept-Encoding")
        response, body = self.get("/pre.js", **{"Accept-Encoding": "gzip, br"})
        self.assertEqual((response.getheader("Content-Encoding"), body), ("br", b"BROTLI-BYTES"))
        response, body = self.get("/cookaboo.0123abcd.wasm")
        self.assertIsNone(response.getheader("Content-Encoding"))
        self.assertEqual(len(body), 4004)
        response, _ = self.get("/splash.9f8e7d6c.jpg", **{"Accept-Encoding": "gzip"})
        self.assertIsNone(response.getheader("Content-Encoding"))

    def test_an_unchanged_file_is_answered_with_not_modified(self):
        response, _ = self.get("/sw.js")
        again, body = self.get("/sw.js", **{"If-None-Match": response.getheader("ETag")})
        self.assertEqual((again.status, body), (304, b""))

    def test_only_files_inside_the_folder_are_served(self):
        for path in ["/../" + os.path.basename(self.outside.name), "/escape.txt", "/folder", "/folder/",
                     "/missing.js", "/%2e%2e/etc/passwd", "/..%2f..%2fetc/passwd"]:
            with self.subTest(path=path):
                response, _ = self.get(path)
                self.assertEqual(response.status, 404)

    def test_a_head_request_has_the_headers_and_no_body(self):
        response, body = self.get("/cookaboo.0123abcd.js", method="HEAD")
        self.assertEqual((response.status, body), (200, b""))
        self.assertEqual(response.getheader("Content-Length"), str(len(b"var x = 1;\n" * 50)))


if __name__ == "__main__":
    unittest.main()
