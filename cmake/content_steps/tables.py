"""Joins table fragments, and splits the texts by language."""
import json

from . import ContentError

LANGUAGES = {"en": "en", "zh": "zh_cn"}


def read_rows(sources):
    """The rows of all fragments in the order of their ids. An id may stand only once."""
    rows, homes = {}, {}
    for source in sources:
        try:
            fragment = {row["ID"]: row for row in json.loads(source.read_text())}
        except (ValueError, KeyError, TypeError) as error:
            raise ContentError(f"{source.name}: not a list of rows with an ID: {error}") from error
        if twice := sorted(fragment.keys() & rows.keys()):
            raise ContentError(f"ids {twice} stand in {source.name} and in {homes[twice[0]]}")
        rows.update(fragment)
        homes.update(dict.fromkeys(fragment, source.name))
    return [rows[key] for key in sorted(rows)]


def write_rows(rows, target):
    lines = (json.dumps(row, ensure_ascii=False, separators=(",", ":")) for row in rows)
    target.write_text("[\n" + ",\n".join(lines) + "\n]\n")


def join(sources, target):
    write_rows(read_rows(sources), target)


def language(column):
    def make(sources, target):
        rows = read_rows(sources)
        if lacking := [row["ID"] for row in rows if column not in row]:
            raise ContentError(f'texts {lacking} have no "{column}"')
        write_rows([{"ID": row["ID"], "Text": row[column], "IsFit": row.get("IsFit", 0)} for row in rows], target)

    return make
