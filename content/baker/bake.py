"""One run of the baker: read the recipes, then bring the baked folder up to date."""

import fcntl
import importlib
import json
import os
import sys
import traceback
import types
from pathlib import Path

from . import art, jobs
from .jobs import BAKER, CONTENT, BakeError


def _source_files(folder):
    for parent, folders, names in os.walk(folder):
        folders[:] = sorted(name for name in folders if name != "__pycache__")
        yield from (Path(parent, name) for name in sorted(names))


def _fingerprint(sources):
    files = [path for folder in dict.fromkeys((sources, CONTENT)) for path in _source_files(folder)]
    return jobs.digest([(str(path), path.stat().st_mtime_ns, path.stat().st_size) for path in files])


def _blaming(recipe, sources, step):
    try:
        step()
    except Exception as error:
        lines = [f"{frame.filename}:{frame.lineno}" for frame in traceback.extract_tb(error.__traceback__)
                 if Path(frame.filename).is_relative_to(sources) and not Path(frame.filename).is_relative_to(BAKER)]
        reason = str(error) if isinstance(error, BakeError) else f"{type(error).__name__}: {error}"
        raise BakeError(f'{": ".join(lines) or recipe}: {reason}') from error


def read_recipes(sources):
    """Runs every Python file of the content folders, as modules of the package `content`."""
    sys.dont_write_bytecode = True  # Its cache would miss an edit made within the same second.
    sys.modules["content"] = package = types.ModuleType("content")
    package.__path__ = [str(sources)]
    for path in _source_files(sources):
        if path.suffix == ".py" and not path.is_relative_to(BAKER):
            name = ".".join(("content", *path.relative_to(sources).with_suffix("").parts))
            _blaming(path, sources, lambda: importlib.import_module(name))
    for step, recipe in jobs.POSTPONED:
        _blaming(recipe, sources, lambda: step(recipe))


def _update(sources, out, only, workers, state):
    stamps = state["stamps"]
    read_recipes(sources)
    wanted = [item for item in jobs.JOBS.values()
              if not only or any(item.recipe.is_relative_to(sources / folder) for folder in only)]
    if only and not wanted:
        raise BakeError(f'nothing is baked by {", ".join(only)}')
    count = jobs.run_jobs(wanted, out, stamps, workers)
    for output in stamps.keys() - jobs.JOBS.keys():
        (out / output).unlink(missing_ok=True)
        del stamps[output]
    return count


def bake(sources, out, only=(), workers=None):
    """Bakes what has changed, of all folders or `only` some, and tells how many files that was."""
    notes = out.parent / "bake" / f"{out.name}.json"
    notes.parent.mkdir(parents=True, exist_ok=True)
    with open(notes.with_suffix(".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        state = {"sources": None, "stamps": {}, "measures": {}} | jobs.read_table(notes)
        fingerprint = _fingerprint(sources)
        if state["sources"] == fingerprint and all(os.path.exists(f"{out}/{name}") for name in state["stamps"]):
            return 0
        art.MEASURES.update(state["measures"])
        state.update(sources=None, measures=art.MEASURES)
        try:
            count = _update(sources, out, only, workers or os.cpu_count(), state)
            state["sources"] = None if only else fingerprint
        finally:
            notes.write_text(json.dumps(state))
        return count
