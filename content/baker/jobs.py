"""What has to be baked: each job makes one file, and is skipped while its key stays the same."""

import hashlib
import json
import os
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor, as_completed
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

BAKER = Path(__file__).resolve().parent
CONTENT = BAKER.parent


class BakeError(Exception):
    """A fault in a source, in words for its author."""


@dataclass
class Job:
    output: str
    key: str
    action: Callable[[Path], None]
    recipe: Path


JOBS = {}
POSTPONED = []


def digest(*parts):
    """A short fingerprint of texts, numbers and bytes."""
    data = b"\0".join(part if isinstance(part, bytes) else str(part).encode() for part in parts)
    return hashlib.sha1(data).hexdigest()[:16]


def _callers():
    frame = sys._getframe()
    while frame:
        if frame.f_globals.get("__name__", "").startswith("content."):
            yield frame
        frame = frame.f_back


def source(name):
    """The path of a file that lies beside the calling recipe."""
    caller = next(_callers(), None)
    return Path(os.path.normpath(Path(caller.f_code.co_filename).parent / name if caller else name))


def current_recipe():
    """The recipe being read, even while it is in a helper of another file."""
    return next((Path(f.f_code.co_filename) for f in _callers() if f.f_code.co_name == "<module>"), BAKER)


def task(output, key, action, recipe=None):
    """Bakes `output` by calling action(path), whenever `key` has changed."""
    if output in JOBS:
        raise BakeError(f"{output} is already baked by {JOBS[output].recipe}")
    JOBS[output] = Job(output, digest(key), action, recipe or current_recipe())
    return output


def text_file(output, text, recipe=None):
    """Bakes a file that holds the given text."""
    return task(output, text, lambda path: path.write_text(text, encoding="utf-8"), recipe)


def job(output, commands, inputs=(), files=None):
    """Bakes `output` by running argument lists in a scratch folder that holds `files` (name: text).

    "{out}" in an argument stands for the file to write. The job runs again when a command, one of the
    files or the content of one of `inputs` changes.
    """
    files = files or {}
    commands = [[str(argument) for argument in command] for command in commands]

    def run(path):
        with tempfile.TemporaryDirectory() as scratch:
            for name, text in files.items():
                Path(scratch, name).write_text(text, encoding="utf-8")
            for command in commands:
                arguments = [argument.replace("{out}", str(path)) for argument in command]
                result = subprocess.run(arguments, cwd=scratch, capture_output=True, text=True, errors="replace")
                if result.returncode:
                    raise BakeError(f"{command[0]} failed: {(result.stderr or result.stdout).strip()}")

    return task(output, digest(commands, files, *(source(name).read_bytes() for name in inputs)), run)


def postpone(step):
    """Calls step(recipe) once all recipes are read, for descriptions that look at what others bake."""
    POSTPONED.append((step, current_recipe()))


def read_table(path):
    """A dictionary kept between runs; empty when it is missing or damaged."""
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def _make(item, out):
    # The game may be reading the folder, and an interrupted bake must not leave half a file.
    target = out / item.output
    target.parent.mkdir(parents=True, exist_ok=True)
    partial = target.with_name(f".{os.getpid()}-{threading.get_ident()}{target.suffix}")
    try:
        item.action(partial)
        partial.replace(target)
    except (BakeError, OSError) as error:
        raise BakeError(f"{item.recipe}: {item.output}: {error}") from error
    finally:
        partial.unlink(missing_ok=True)


def run_jobs(items, out, stamps, workers):
    """Runs the jobs that are out of date, notes them in `stamps` and tells how many there were."""
    stale = [item for item in items if stamps.get(item.output) != item.key or not (out / item.output).exists()]
    pool = ThreadPoolExecutor(workers)
    try:
        running = {pool.submit(_make, item, out): item for item in stale}
        for count, future in enumerate(as_completed(running), 1):
            future.result()
            item = running[future]
            stamps[item.output] = item.key
            if sys.stdout.isatty():
                print(f"\r[{count}/{len(stale)}] {item.output}\033[K", end="\r", flush=True)
            elif count % 500 == 0:
                print(f"[{count}/{len(stale)}] {item.output}", flush=True)
    finally:
        pool.shutdown(cancel_futures=True)
    return len(stale)
