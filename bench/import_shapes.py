#!/usr/bin/env python3
# The importer against hostile inputs: builds each shape at a given size in a folder of
# its own, runs the real kelamor-import on it, and prints one markdown row per shape with
# its wall and CPU time, the time per 100 MB of input, its peak memory and its exit
# status, judged against the rule that no input makes an import take more than 10 s per
# 100 MB. A refusal (exit 1 with a message) is a fine outcome; a crash, a timeout or a
# slow run is not.
#
#   import_shapes.py --importer PATH [--small] [--size MB] [--timeout S] [--only NAME...]
import argparse
import functools
import gzip
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import zlib

MB = 1 << 20
PIECE = 16 * MB  # the text of one entry or line where a shape has many


def b64(number):
    digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
    text = ""
    while True:
        text = digits[number % 64] + text
        number //= 64
        if number == 0:
            return text


def write(folder, name, data):
    path = os.path.join(folder, name)
    with open(path, "wb") as out:
        out.write(data)
    return path


def pieces(size, unit, make):
    """Entries of `make(i, times)` text, `times` units each, up to `size` bytes in all."""
    times = max(1, min(size, PIECE) // len(unit))
    return [make(i, times) for i in range(max(1, size // (times * len(unit))))]


def dictd(folder, texts, data_name="w.dict", compress=None):
    index, data = b"", b""
    for i, text in enumerate(texts):
        index += b"kalem%d\t%s\t%s\n" % (i, b64(len(data)).encode(), b64(len(text)).encode())
        data += text
    write(folder, data_name, compress(data) if compress else data)
    return [write(folder, "w.index", index), os.path.join(folder, data_name)]


def stardict(folder, kind, texts, idx_gz=None):
    index, data = b"", b""
    for i, text in enumerate(texts):
        index += b"kalem%d\0" % i + len(data).to_bytes(4, "big") + len(text).to_bytes(4, "big")
        data += text
    if idx_gz is not None:
        index = idx_gz
    write(folder, "w.idx.gz" if idx_gz else "w.idx", index)
    write(folder, "w.dict", data)
    header = ("StarDict's dict ifo file\nversion=2.4.2\nbookname=b\nwordcount=%d\n"
              "idxfilesize=%d\nsametypesequence=%s\n" % (len(texts), len(index), kind))
    return [write(folder, "w.ifo", header.encode())]


def jsonl(folder, lines):
    return [write(folder, "w.jsonl", b"".join(lines))]


def gloss_line(i, gloss):
    return b'{"word": "kalem%d", "lang_code": "tr", "pos": "noun", "senses": [{"glosses": ["%s"]}]}\n' % (i, gloss)


@functools.cache
def bomb_member():
    """A gzip member of 1 GiB of zeros (about 1 MB): one flushed piece of deflate, repeated."""
    zeros = bytes(MB)
    compressor = zlib.compressobj(9, zlib.DEFLATED, -15)
    piece = compressor.compress(zeros) + compressor.flush(zlib.Z_FULL_FLUSH)
    crc = 0
    for _ in range(1024):
        crc = zlib.crc32(zeros, crc)
    header = b"\x1f\x8b\x08\0\0\0\0\0\0\xff"
    return header + piece * 1024 + b"\x03\0" + crc.to_bytes(4, "little") + (1 << 30).to_bytes(4, "little")


def bomb_members(size):
    return [bomb_member()] * max(1, size // len(bomb_member()))


def gzip_bomb(folder, size, far):
    """A text, then the bomb, then (far) a text at its end: the index asks for the texts."""
    first, last = b"yazi araci\n", b"defter\n"
    members = [gzip.compress(first)] + bomb_members(size) + ([gzip.compress(last)] if far else [])
    index = b"kalem\tA\t%s\n" % b64(len(first)).encode()
    if far:
        at = len(first) + (len(members) - 2) * 1024 * MB
        index += b"defter\t%s\t%s\n" % (b64(at).encode(), b64(len(last)).encode())
    write(folder, "w.dict.gz", b"".join(members))
    return [write(folder, "w.index", index), os.path.join(folder, "w.dict.gz")]


def dictzip_bomb(folder, size):
    """A dictzip file of as many chunks of zeros as its table holds, and one entry."""
    chunk, count = 58315, 32000
    piece = zlib.compressobj(9, zlib.DEFLATED, -15)
    flushed = piece.compress(bytes(chunk)) + piece.flush(zlib.Z_FULL_FLUSH)
    last = zlib.compressobj(9, zlib.DEFLATED, -15)
    final = last.compress(bytes(chunk)) + last.flush()
    sizes = [len(flushed)] * (count - 1) + [len(final)]
    table = b"RA" + (6 + 2 * count).to_bytes(2, "little") + b"".join(
        n.to_bytes(2, "little") for n in [1, chunk, count] + sizes)
    crc = 0
    for _ in range(count):
        crc = zlib.crc32(bytes(chunk), crc)
    member = (b"\x1f\x8b\x08\x04\0\0\0\0\x02\x03" + len(table).to_bytes(2, "little") + table
              + flushed * (count - 1) + final + crc.to_bytes(4, "little")
              + (chunk * count % (1 << 32)).to_bytes(4, "little"))
    write(folder, "w.dict.dz", member)
    return [write(folder, "w.index", b"kalem\tA\tK\n"), os.path.join(folder, "w.dict.dz")]


def dictzip_chunks(data, chunk=58315):
    """Dictzip of the data: chunks flushed apart, as dictzip writes them."""
    compressor = zlib.compressobj(6, zlib.DEFLATED, -15)
    pieces = [compressor.compress(data[at:at + chunk]) + compressor.flush(
        zlib.Z_FULL_FLUSH if at + chunk < len(data) else zlib.Z_FINISH)
        for at in range(0, len(data), chunk)]
    table = b"RA" + (6 + 2 * len(pieces)).to_bytes(2, "little") + b"".join(
        n.to_bytes(2, "little") for n in [1, chunk, len(pieces)] + [len(p) for p in pieces])
    return (b"\x1f\x8b\x08\x04\0\0\0\0\x02\x03" + len(table).to_bytes(2, "little") + table
            + b"".join(pieces) + zlib.crc32(data).to_bytes(4, "little")
            + (len(data) % (1 << 32)).to_bytes(4, "little"))


def stardict_dictzip_shuffled(folder, size):
    """Short entries of varied words whose index runs in random order against the data."""
    rng = random.Random(24)
    words = [bytes(rng.choices(b"abcdefghijklmnoprstuvyz", k=rng.randint(2, 9)))
             for _ in range(5000)]
    texts, total = [], 0
    while total < size * 2:  # text of this kind deflates to about half
        texts.append(b" ".join(rng.choices(words, k=40)))
        total += len(texts[-1])
    offsets, at = [], 0
    for text in texts:
        offsets.append(at)
        at += len(text)
    order = list(range(len(texts)))
    rng.shuffle(order)
    index = b"".join(b"kalem%d\0" % i + offsets[i].to_bytes(4, "big")
                     + len(texts[i]).to_bytes(4, "big") for i in order)
    write(folder, "w.idx", index)
    write(folder, "w.dict.dz", dictzip_chunks(b"".join(texts)))
    header = ("StarDict's dict ifo file\nversion=2.4.2\nbookname=b\nwordcount=%d\n"
              "idxfilesize=%d\nsametypesequence=m\n" % (len(texts), len(index)))
    return [write(folder, "w.ifo", header.encode())]


def stardict_short_words(folder, size):
    """A million words (at 100 MB asked; as many fewer as the size is smaller) of about
    eight letters and a meaning of about 20 bytes: the cost of each word, not of its text."""
    rng = random.Random(24)
    letters = "abcçdefgğhıijklmnoöprsştuüvyz"
    count = max(1, size * 10 // MB * 1000)
    seen, words = set(), []
    while len(words) < count:
        word = "".join(rng.choices(letters, k=rng.randint(6, 10))).encode()
        if word not in seen:
            seen.add(word)
            words.append(word)
    texts = [" ".join("".join(rng.choices(letters, k=rng.randint(3, 7)))
                      for _ in range(3)).encode() for _ in range(count)]
    offsets, at = [], 0
    order = sorted(range(count), key=lambda i: words[i])
    for text in texts:
        offsets.append(at)
        at += len(text)
    index = b"".join(words[i] + b"\0" + offsets[i].to_bytes(4, "big")
                     + len(texts[i]).to_bytes(4, "big") for i in order)
    write(folder, "w.idx", index)
    write(folder, "w.dict", b"".join(texts))
    header = ("StarDict's dict ifo file\nversion=2.4.2\nbookname=b\nwordcount=%d\n"
              "idxfilesize=%d\nsametypesequence=m\n" % (count, len(index)))
    return [write(folder, "w.ifo", header.encode())]


def dictd_short_words(folder, size):
    """Words of 5 to 9 Turkish letters, each with a short meaning: the cost of a word."""
    rng = random.Random(7)
    letters = "abcçdefgğhıijklmnoöprsştuüvyz"
    index, data, at, total = [], [], 0, 0
    while total < size:
        word = "".join(rng.choices(letters, k=rng.randint(5, 9))).encode()
        text = word + b"\n   k\xc4\xb1sa bir anlam %d\n" % len(data)
        index.append(b"%s\t%s\t%s\n" % (word, b64(at).encode(), b64(len(text)).encode()))
        data.append(text)
        at += len(text)
        total += len(index[-1]) + len(text)
    write(folder, "w.dict", b"".join(data))
    return [write(folder, "w.index", b"".join(index)), os.path.join(folder, "w.dict")]


HTML_ATTRIBUTES = b"<span a=\"1>\" b='>' c=d e>x"
HTML_REFERENCES = b"&eacute;&#x131;&amp;&#305;&unknown;"

SHAPES = {
    "dictd header of repeated ' /'": lambda f, s: dictd(
        f, pieces(s, b" /", lambda i, n: b"yazi" + b" /" * n + b"\naraci\n")),
    "json: one word of many etymologies": lambda f, s: jsonl(f, [
        b'{"word": "kok", "lang_code": "tr", "pos": "noun", "etymology_number": %d, '
        b'"senses": [{"glosses": ["anlam %d"]}]}\n' % (i, i) for i in range(s // 100)]),
    "json: unclosed {{": lambda f, s: jsonl(
        f, pieces(s, b"{{", lambda i, n: gloss_line(i, b"{{" * n + b" son"))),
    "json: unclosed [[": lambda f, s: jsonl(
        f, pieces(s, b"[[", lambda i, n: gloss_line(i, b"[[" * n + b" son"))),
    "json: wiki links nested deep": lambda f, s: jsonl(
        f, pieces(s, b"[[]]", lambda i, n: gloss_line(i, b"[[" * n + b"x" + b"]]" * n))),
    "json: one 64 MB line of unclosed brackets": lambda f, s: jsonl(
        f, [b'{"word": "a", "senses": ' + b"[" * (min(s, 64 * MB) - 100) + b"\n"]),
    "json: one 64 MB line, unclosed brackets in its gloss": lambda f, s: jsonl(
        f, [gloss_line(0, b"{" * (min(s, 64 * MB) - 200) + b" son")]),
    "json: NUL bytes (/dev/zero)": lambda f, s: jsonl(f, [bytes(s)]),
    "stardict MediaWiki: unclosed {{ and [[": lambda f, s: stardict(
        f, "w", pieces(s, b"{{[[", lambda i, n: b"{{" * n + b"[[" * n)),
    "stardict Pango: nested past 256 levels": lambda f, s: stardict(
        f, "g", pieces(s, b"<b></b>", lambda i, n: b"<b>" * n + b"x" + b"</b>" * n)),
    "stardict XDXF: nested past 256 levels": lambda f, s: stardict(
        f, "x", pieces(s, b"<def></def>", lambda i, n: b"<def>" * n + b"x" + b"</def>" * n)),
    "stardict HTML: <b><i>x</i></b> repeated": lambda f, s: stardict(
        f, "h", pieces(s, b"<b><i>x</i></b>", lambda i, n: b"<b><i>x</i></b>" * n)),
    "stardict HTML: deep unclosed tags": lambda f, s: stardict(
        f, "h", pieces(s, b"<div><b>", lambda i, n: b"<div><b>" * n + b"x")),
    "stardict HTML: stray end tags in deep unclosed nesting": lambda f, s: stardict(
        f, "h", pieces(s, b"<b>x</i>", lambda i, n: b"<b>x</i>" * n)),
    "stardict HTML: deep unclosed tables": lambda f, s: stardict(
        f, "h", pieces(s, b"<table><tr><td>", lambda i, n: b"<table><tr><td>" * n + b"x")),
    "stardict HTML: <br> storm": lambda f, s: stardict(
        f, "h", pieces(s, b"<br>", lambda i, n: b"<br>" * n)),
    "stardict HTML: a paragraph and a list item a word": lambda f, s: stardict(
        f, "h", pieces(s, b"<p>x<li>y", lambda i, n: b"<p>x<li>y" * n)),
    "stardict HTML: many attributes, '>' in quotes": lambda f, s: stardict(
        f, "h", pieces(s, HTML_ATTRIBUTES, lambda i, n: HTML_ATTRIBUTES * n)),
    "stardict HTML: character references": lambda f, s: stardict(
        f, "h", pieces(s, HTML_REFERENCES, lambda i, n: HTML_REFERENCES * n)),
    "stardict HTML: comments, and unclosed declarations": lambda f, s: stardict(
        f, "h", pieces(s, b"<!-- c -->x<!", lambda i, n: b"<!-- c -->x<!" * n)),
    "stardict: NUL bytes as the data": lambda f, s: stardict(
        f, "m", pieces(s, b"\0", lambda i, n: bytes(n))),
    "stardict: a .idx.gz that inflates big": lambda f, s: stardict(
        f, "m", [b"x"], idx_gz=b"".join(bomb_members(s))),
    "gzip bomb (.dict.gz), the index asks for its start": lambda f, s: gzip_bomb(f, s, False),
    "gzip bomb (.dict.gz), the index asks for its end": lambda f, s: gzip_bomb(f, s, True),
    "dictzip bomb (.dict.dz, its table full)": lambda f, s: dictzip_bomb(f, s),
    "stardict dictzip, the index in random order": stardict_dictzip_shuffled,
    "stardict: a million short words": stardict_short_words,
    "dictd: short words, a short meaning each": dictd_short_words,
}


def run(importer, inputs, output, timeout):
    """Wall and CPU seconds, peak RSS in MB, the exit status (or what ended it) and the
    last line of the importer's messages. GNU time measures: a child of this (large)
    process would count the memory it inherits in its peak."""
    folder = os.path.dirname(output)
    times, errors = os.path.join(folder, "time"), os.path.join(folder, "stderr")
    start = time.monotonic()
    with open(errors, "wb") as err:
        child = subprocess.Popen(
            ["/usr/bin/time", "-f", "%e %U %S %M %x", "-o", times, importer, *inputs, output],
            stdout=subprocess.DEVNULL, stderr=err, start_new_session=True)
        try:
            child.wait(timeout)
        except subprocess.TimeoutExpired:
            os.killpg(child.pid, signal.SIGKILL)
            child.wait()
            return time.monotonic() - start, None, None, "timeout", ""
    with open(times) as f:
        lines = f.read().strip().splitlines()
    wall, user, system, peak_kb, status = lines[-1].split()
    wall, user, system, peak_kb, status = float(wall), float(user), float(system), int(peak_kb), int(status)
    for line in lines:
        if line.startswith("Command terminated by signal"):
            status = -int(line.split()[-1])
    with open(errors, "rb") as f:
        message = [line for line in f.read().decode(errors="replace").splitlines()
                   if line and not line.startswith("Command ")]
    outcome = "exit %d" % status if status >= 0 else "signal %d" % -status
    if os.path.exists(output):
        os.unlink(output)
    return wall, user + system, peak_kb / 1024, outcome, message[-1] if message else ""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--importer", required=True)
    parser.add_argument("--small", action="store_true", help="about 10 MB of input per shape")
    parser.add_argument("--size", type=float, help="MB of input per shape (default 100)")
    parser.add_argument("--timeout", type=float, help="seconds a run may take (default 6 times the rule's)")
    parser.add_argument("--only", nargs="*", help="shapes whose name holds one of these")
    parser.add_argument("--messages", action="store_true", help="print each run's last message")
    args = parser.parse_args()
    size = int((args.size or (10 if args.small else 100)) * MB)
    timeout = args.timeout or max(20, 60 * size / (100 * MB))

    print("Load average (1, 5, 15 min) at the start: %s; %d cores" % (loadavg(), os.cpu_count()))
    print()
    print("| shape | input MB | wall s | CPU s | s per 100 MB | peak RSS MB | exit | result |")
    print("|---|---|---|---|---|---|---|---|")
    failures = 0
    for name, build in SHAPES.items():
        if args.only and not any(part in name for part in args.only):
            continue
        folder = tempfile.mkdtemp(prefix="kelamor-shape-")
        try:
            inputs = build(folder, size)
            input_mb = sum(os.path.getsize(p) for p in listdir_paths(folder)) / MB
            wall, cpu, peak, outcome, message = run(
                args.importer, inputs, os.path.join(folder, "out.mdb"), timeout)
        finally:
            shutil.rmtree(folder)
        per_100 = wall / input_mb * 100 if input_mb else 0
        sound = outcome in ("exit 0", "exit 1") and per_100 <= 10
        failures += not sound
        figure = lambda value, form: "-" if value is None else form % value
        print("| %s | %.1f | %.1f | %s | %.1f | %s | %s | %s |" % (
            name, input_mb, wall, figure(cpu, "%.1f"), per_100, figure(peak, "%.0f"), outcome,
            "pass" if sound else "FAIL"), flush=True)
        if args.messages and message:
            print("|   | %s |||||||" % message[:160].replace("|", "\\|"), flush=True)
    print()
    print("Load average at the end: %s" % loadavg())
    return 1 if failures else 0


def loadavg():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def listdir_paths(folder):
    return [os.path.join(folder, name) for name in os.listdir(folder)]


if __name__ == "__main__":
    sys.exit(main())
