#!/usr/bin/env python3
"""Checks of the walk's dump comparison (tools/walk/compare.py), by hand:
python3 tools/walk/test_compare.py"""
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compare  # noqa: E402


def dump(*steps):
    """A dump's text from (episode, action, [lines]) steps, numbered from 1."""
    out = []
    for number, (episode, action, lines) in enumerate(steps, 1):
        out.append("@%d\t%d\t%s" % (number, episode, action))
        out.extend(lines)
    return "\n".join(out) + "\n"


OPENED = ["Tela\t(title)\tТела", "Tela\tКомбо1\tшар [3 entries #0000abcd]", "Tela\tТекст1\t"]
TYPED = ["Tela\t(title)\tТела", "Tela\tКомбо1\tшар [3 entries #0000abcd]", "Tela\tТекст1\t5"]
MESSAGE = "!message\tИзвините, но ...\tУточните исходные данные!"


class CompareTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def file(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def run_compare(self, base, head):
        out = io.StringIO()
        result = compare.compare([(self.file("base", base), self.file("head", head))], out)
        return result, out.getvalue()

    def test_equal_dumps_count_every_action_and_episode(self):
        walk = dump((1, "open Tela", OPENED), (1, "type Tela/Текст1 \"5\"", TYPED), (2, "open Tela", OPENED))
        (actions, episodes, differing, problems), printed = self.run_compare(walk, walk)
        self.assertEqual((actions, episodes, differing, problems, printed), (3, 2, 0, [], ""))

    def test_only_the_first_difference_of_each_episode_is_printed(self):
        base = dump((1, "open Tela", OPENED), (1, "key Tela/Комбо1 \"Backspace\"", TYPED),
                    (1, "key Tela/Комбо1 \"Backspace\"", TYPED), (2, "open Tela", OPENED))
        head = dump((1, "open Tela", OPENED), (1, "key Tela/Комбо1 \"Backspace\"", TYPED + [MESSAGE]),
                    (1, "key Tela/Комбо1 \"Backspace\"", OPENED + [MESSAGE]), (2, "open Tela", OPENED))
        (actions, episodes, differing, _), printed = self.run_compare(base, head)
        self.assertEqual((actions, episodes, differing), (4, 2, 1))
        self.assertEqual(printed.count("episode "), 1)
        self.assertIn("episode 1, step 2: key Tela/Комбо1 \"Backspace\"", printed)
        self.assertIn("!message/Извините, но ...\n    base (not shown)\n    head \"Уточните", printed)

    def test_a_changed_text_names_its_control_and_both_texts(self):
        head_typed = [line.replace("\t5", "\t5,0") for line in TYPED]
        base = dump((1, "open Tela", OPENED), (1, "type Tela/Текст1 \"5\"", TYPED))
        head = dump((1, "open Tela", OPENED), (1, "type Tela/Текст1 \"5\"", head_typed))
        _, printed = self.run_compare(base, head)
        self.assertIn("Tela/Текст1\n    base \"5\"\n    head \"5,0\"", printed)

    def test_a_control_shown_by_one_build_only(self):
        base = dump((1, "open Tela", OPENED))
        head = dump((1, "open Tela", OPENED + ["Tela\tМетка9\tмасса"]))
        _, printed = self.run_compare(base, head)
        self.assertIn("Tela/Метка9\n    base (not shown)\n    head \"масса\"", printed)

    def test_a_tooltip_a_picture_and_a_caption_place_name_their_control(self):
        shown = ["Tela\tКомбо1 (tooltip)\tвид тела", "Tela\tРисунок (picture)\t200x150 #0a1b2c3d",
                 "Tela\tМетка3 (place)\t12,40 30x14 on Рисунок"]
        moved = [shown[0], "Tela\tРисунок (picture)\t200x150 #ffff0000", "Tela\tМетка3 (place)\t12,44 30x14 on Рисунок"]
        base = dump((1, "open Tela", OPENED + shown), (2, "open Tela", OPENED + shown))
        head = dump((1, "open Tela", OPENED + moved), (2, "open Tela", OPENED + [shown[0] + "!"] + shown[1:]))
        (_, _, differing, _), printed = self.run_compare(base, head)
        self.assertEqual(differing, 2)
        self.assertIn("Tela/Рисунок (picture)\n    base \"200x150 #0a1b2c3d\"\n    head \"200x150 #ffff0000\"", printed)
        self.assertIn("Tela/Комбо1 (tooltip)\n    base \"вид тела\"\n    head \"вид тела!\"", printed)

    def test_messages_are_compared_in_their_order(self):
        first = "!message\tИзвините, но ...\tвыполните сначала расчет!"
        base = dump((1, "open Tela", OPENED + [MESSAGE, first]))
        head = dump((1, "open Tela", OPENED + [first, MESSAGE]))
        (_, _, differing, _), _ = self.run_compare(base, head)
        self.assertEqual(differing, 1)

    def test_a_dump_that_ends_early_is_a_problem(self):
        base = dump((1, "open Tela", OPENED), (1, "type Tela/Текст1 \"5\"", TYPED))
        head = dump((1, "open Tela", OPENED))
        (actions, _, differing, problems), _ = self.run_compare(base, head)
        self.assertEqual((actions, differing), (1, 0))
        self.assertEqual(len(problems), 1)
        self.assertIn("the head dump ends after 1 steps", problems[0])

    def test_exit_status(self):
        walk = dump((1, "open Tela", OPENED))
        other = dump((1, "open Tela", TYPED))
        sys.stdout, kept = io.StringIO(), sys.stdout
        try:
            same = compare.main(["compare.py", self.file("a", walk), self.file("b", walk)])
            differ = compare.main(["compare.py", self.file("c", walk), self.file("d", other)])
            unpaired = compare.main(["compare.py", self.file("e", walk)])
        finally:
            sys.stdout = kept
        self.assertEqual((same, differ, unpaired), (0, 1, 2))


if __name__ == "__main__":
    unittest.main()
