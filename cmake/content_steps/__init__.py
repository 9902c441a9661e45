"""The conversions that content.py applies."""
import subprocess


class ContentError(Exception):
    """A fault in a source file, worded for its author."""


def tool(*command, data=None):
    """Runs a converter and returns all that it printed."""
    result = subprocess.run([str(word) for word in command], input=data, capture_output=True, text=True)
    if result.returncode != 0:
        raise ContentError(f"{command[0]}: {(result.stderr or result.stdout).strip()}")
    return result.stdout + result.stderr
