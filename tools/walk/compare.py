#!/usr/bin/env python3
"""Compares the dumps of one walk on two builds (tools/walk.sh), step by step.

    python3 tools/walk/compare.py BASE_DUMP HEAD_DUMP [BASE_DUMP HEAD_DUMP ...]

Each pair is one walk (a part of the run); a dump holds, for each step, a
line "@step<TAB>episode<TAB>action" and then the lines "window<TAB>control
<TAB>text" of what the step left shown (tools/walk/walk.cpp). Prints, for
each episode where the builds differ, its first difference: the step, the
action, the control and both texts; then one line with the actions
compared, the episodes and the episodes that differ. Exit status 0 when the
dumps are equal, 1 when any step differs or a dump ends early.
"""
import sys


def steps(path):
    """Yields (header, lines) for each step of the dump."""
    header, lines = None, []
    with open(path, encoding="utf-8") as dump:
        for line in dump:
            line = line.rstrip("\n")
            if line.startswith("@"):
                if header is not None:
                    yield header, lines
                header, lines = line, []
            else:
                lines.append(line)
    if header is not None:
        yield header, lines


def keyed(lines):
    """The step's lines as {(window, control, n): text}, n counting lines of
    one window and control (messages), in their order."""
    out, seen = {}, {}
    for line in lines:
        window, control, text = (line.split("\t", 2) + ["", ""])[:3]
        n = seen.get((window, control), 0)
        seen[(window, control)] = n + 1
        out[(window, control, n)] = text
    return out


def first_difference(base_lines, head_lines):
    """(control, base text, head text) of the first line that differs, in the
    order of the base's lines and then the head's; None when equal."""
    if base_lines == head_lines:
        return None
    base, head = keyed(base_lines), keyed(head_lines)
    for key in list(base) + [k for k in head if k not in base]:
        if base.get(key) != head.get(key):
            window, control, _ = key
            name = window if not control else window + "/" + control
            return name, base.get(key), head.get(key)
    return "(order of lines)", "\n".join(base_lines), "\n".join(head_lines)


def shown(text):
    return "(not shown)" if text is None else '"' + text + '"'


def compare(pairs, out=sys.stdout):
    """Compares the walks; returns (actions, episodes, differing episodes,
    problems) and prints the first difference of each differing episode."""
    actions = episodes = differing = 0
    problems = []
    for part, (base_path, head_path) in enumerate(pairs, 1):
        label = "" if len(pairs) == 1 else "%d." % part
        reported = set()
        seen_episodes = set()
        part_actions = 0
        base_steps, head_steps = steps(base_path), steps(head_path)
        while True:
            b = next(base_steps, None)
            h = next(head_steps, None)
            if b is None or h is None:
                if b is not None or h is not None:
                    shorter = "base" if b is None else "head"
                    problems.append("part %d: the %s dump ends after %d steps (did the walker stop? see its .err file)"
                                    % (part, shorter, part_actions))
                break
            (b_header, b_lines), (h_header, h_lines) = b, h
            if b_header != h_header:
                problems.append("part %d: the dumps are of different walks at \"%s\" and \"%s\""
                                % (part, b_header, h_header))
                break
            actions += 1
            part_actions += 1
            _, episode, action = (b_header[1:].split("\t", 2) + ["", ""])[:3]
            step = b_header[1:].split("\t", 1)[0]
            seen_episodes.add(episode)
            if episode in reported:
                continue
            difference = first_difference(b_lines, h_lines)
            if difference is None:
                continue
            reported.add(episode)
            control, base_text, head_text = difference
            print("episode %s%s, step %s: %s\n  %s\n    base %s\n    head %s"
                  % (label, episode, step, action, control, shown(base_text), shown(head_text)), file=out)
        episodes += len(seen_episodes)
        differing += len(reported)
    return actions, episodes, differing, problems


def main(argv):
    paths = argv[1:]
    if not paths or len(paths) % 2:
        print(__doc__, file=sys.stderr)
        return 2
    pairs = list(zip(paths[0::2], paths[1::2]))
    actions, episodes, differing, problems = compare(pairs)
    for problem in problems:
        print(problem)
    print("walk: %d actions compared in %d episodes, %d episodes differ" % (actions, episodes, differing))
    return 0 if differing == 0 and not problems else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
