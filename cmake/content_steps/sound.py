"""Renders tunes and effects, all to the same loudness and clear of clipping."""
import array
import math
import re
import subprocess
import tempfile
from pathlib import Path

from . import ContentError, tool

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
RATE = 44100
# Root mean square levels in dB. The music stays under the effects.
TUNE_LEVEL, EFFECT_LEVEL, HIGHEST_PEAK = -24.0, -20.0, -2.0
FLOAT = ("-e", "floating-point", "-b", 32)


def sox(*arguments):
    return tool("sox", "-R", *arguments)


def loudness(wave):
    """The root mean square level in dB of the 50 ms frames that come within 20 dB of the loudest one. Over the
    whole clip, a ringing tail or a pause would pull a short sound down, and the build would then push it too loud."""
    raw = subprocess.run(["sox", "-R", str(wave), "-t", "raw", *map(str, FLOAT), "-c", "1", "-"],
                         capture_output=True, check=True).stdout
    samples = array.array("f", raw)
    width = RATE // 20
    energies = [sum(x * x for x in samples[i:i + width]) / width for i in range(0, max(len(samples) - width // 2, 1), width)]
    loudest = max(energies, default=0)
    if loudest < 1e-12:
        raise ContentError("it is silent")
    heard = [energy for energy in energies if energy >= loudest / 100]
    return 10 * math.log10(sum(heard) / len(heard))


def gain_for(wave, level):
    peak = float(re.search(r"Pk lev dB\s+(\S+)", sox(wave, "-n", "stats"))[1])
    return min(level - loudness(wave), HIGHEST_PEAK - peak)


def mix(layers, target):
    weighted = [word for layer in layers for word in ("-v", 1 / len(layers), layer)]
    sox(*(["-m"] if len(layers) > 1 else []), *weighted, *FLOAT, target)


def played_seconds(midi):
    """From the start to the last beat. A tune has one tempo."""
    listing = tool("mftext", midi)
    ticks_per_beat = int(re.search(r"division=(\d+)", listing)[1])
    beat_seconds = int(re.findall(r"microseconds-per-MIDI-quarter-note=(\d+)", listing)[-1]) / 1e6
    last_tick = max(map(int, re.findall(r"Time=(\d+)", listing)))
    return round(last_tick / ticks_per_beat * 2) / 2 * beat_seconds


def synthesise(score, folder):
    midi, wave = folder / "score.mid", folder / "score.wav"
    if errors := re.findall(r"^Error.*", tool("abc2midi", score, "-o", midi), re.M):
        raise ContentError(errors[0])
    tool("fluidsynth", "-ni", "-q", "-o", "synth.dynamic-sample-loading=1", "-O", "float", "-r", RATE, "-F", wave,
         SOUND_FONT, midi)
    return midi, wave


def render_tune(sources, target):
    """What rings on after the last beat is folded over the start, so that the loop has no seam."""
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        midi, wave = synthesise(sources[0], folder)
        body, tail, loop = (folder / f"{part}.wav" for part in ("body", "tail", "loop"))
        end = f"{round(played_seconds(midi) * RATE)}s"
        sox(wave, body, "pad", 0, 1, "trim", 0, end)
        sox(wave, tail, "pad", 0, 1, "trim", end, end)
        mix([body, tail], loop)
        sox(loop, "-C", 4, target, "gain", gain_for(loop, TUNE_LEVEL))


def render_effect(sources, target):
    """A recipe has one layer a line. A line "= EFFECTS" works on their mix, and "level DB" makes it louder or softer."""
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        layers, finish, level = [], [], EFFECT_LEVEL
        if sources[0].suffix == ".abc":
            layers, finish = [synthesise(sources[0], folder)[1]], "gain -n -3 reverse silence 1 0.01 0.2% reverse".split()
        else:
            for words in filter(None, (line.split("# ")[0].split() for line in sources[0].read_text().splitlines())):
                if words[0] == "=":
                    finish += words[1:]
                elif words[0] == "level":
                    level += float(words[1])
                else:
                    layers.append(folder / f"{len(layers)}.wav")
                    sox("-r", RATE, "-c", 1, "-n", *FLOAT, layers[-1], *words)
        mixed, finished = folder / "mixed.wav", folder / "finished.wav"
        mix(layers, mixed)
        sox(mixed, "-c", 1, finished, *finish)
        sox(finished, "-C", 5, target, "gain", gain_for(finished, level))
