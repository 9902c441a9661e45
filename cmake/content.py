#!/usr/bin/env python3
"""Turns a content folder into the resource folder that the game reads. docs/content.md tells what becomes of what.

usage: content.py build CONTENT RESOURCES [--fonts]   rebuild what is stale, and drop what has no source any more
       content.py picture FILE.svg OUT.png            render one file, to look at it
"""
import concurrent.futures
import dataclasses
import hashlib
import json
import os
import shutil
import sys
from pathlib import Path
from typing import Callable

from content_steps import ContentError, art, sound, tables

FONTS = {
    "fonts/font_ui.ttf": "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "fonts/font_cjk.ttc": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
}
# The game names both "shaders/" and "Shaders/"; their sources live apart so that any file system can hold them.
FOLDERS = {"Art": "ui", "Animations": "ani", "Layouts": "layouts", "Music": "sound/android",
           "Sounds": "sound/android", "Shaders/Sprite": "shaders", "Shaders/Paint": "Shaders", "Files": ""}
STEPS = sorted(Path(__file__).with_name("content_steps").glob("*.py"))


@dataclasses.dataclass
class Job:
    target: str
    sources: list
    # Gets the sources and the target's path, and returns the files it wrote beside the target, if any.
    make: Callable

    def stamp(self):
        digest = hashlib.sha1()
        for source in self.sources + STEPS:
            digest.update(source.name.encode() + source.read_bytes())
        return digest.hexdigest()


def copy(sources, target):
    shutil.copyfile(sources[0], target)


def file_job(source, target):
    if source.suffix == ".svg":
        return Job(str(target.with_suffix(".png")), [source, *art.libraries(source)], art.render)
    if source.suffix == ".abc" and source.parent.name == "Music":
        return Job(str(target.with_suffix(".ogg")), [source], sound.render_tune)
    if source.suffix in (".abc", ".sox"):
        return Job(str(target.with_suffix(".ogg")), [source], sound.render_effect)
    return Job(str(target), [source], copy)


def jobs_in(content):
    for folder, destination in FOLDERS.items():
        for source in sorted((content / folder).rglob("*")):
            if source.is_file() and not art.is_library(source):
                yield file_job(source, destination / source.relative_to(content / folder))
    for table in sorted(content.glob("Tables/*")):
        if table.is_dir():
            yield Job(f"data/{table.name}.json", sorted(table.rglob("*.json")), tables.join)
        else:
            yield Job(f"data/{table.name}", [table], copy)
    if texts := sorted(content.glob("Texts/**/*.json")):
        for column, folder in tables.LANGUAGES.items():
            yield Job(f"language/{folder}/strings.json", texts, tables.language(column))


def run(job, resources, earlier):
    """Returns the job's line of the manifest, or None when it failed."""
    stamp = job.stamp()
    if earlier and earlier["stamp"] == stamp and all((resources / file).exists() for file in earlier["files"]):
        return earlier
    target = resources / job.target
    target.parent.mkdir(parents=True, exist_ok=True)
    try:
        others = job.make(job.sources, target) or []
    except ContentError as error:
        print(f"content: {job.target}: {error}", file=sys.stderr)
        return None
    return {"stamp": stamp, "files": [str(file.relative_to(resources)) for file in [target, *others]]}


def build(content, resources, with_fonts):
    jobs = list(jobs_in(content))
    if with_fonts:
        jobs += [Job(target, [Path(source)], copy) for target, source in FONTS.items()]
    targets = [job.target for job in jobs]
    twice = {target for target in targets if targets.count(target) > 1}
    for target in twice:
        print(f"content: {target}: has two sources", file=sys.stderr)

    manifest_path = resources.with_suffix(".manifest")
    earlier = json.loads(manifest_path.read_text()) if manifest_path.exists() else {}
    resources.mkdir(parents=True, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        results = list(pool.map(lambda job: run(job, resources, earlier.get(job.target)), jobs))
    manifest = {target: result for target, result in zip(targets, results) if result}
    manifest_path.write_text(json.dumps(manifest))

    wanted = {file for result in manifest.values() for file in result["files"]} | set(targets)
    for file in resources.rglob("*"):
        if file.is_file() and str(file.relative_to(resources)) not in wanted:
            file.unlink()
    return 0 if all(results) and not twice else 1


def main(arguments):
    if len(arguments) < 3 or arguments[0] not in ("build", "picture"):
        return __doc__
    source, target = Path(arguments[1]).resolve(), Path(arguments[2]).resolve()
    if arguments[0] == "build":
        return build(source, target, "--fonts" in arguments)
    try:
        art.render([source, *art.libraries(source)], target)
    except ContentError as error:
        return f"content: {error}"
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
