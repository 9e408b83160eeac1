#!/usr/bin/env python3
"""What check_german_texts.py reports, on small QML and C++ sources."""

import json
import tempfile
import unittest
from pathlib import Path

import check_german_texts as check

QML = '''import QtQuick
Item {
    Label { text: "Neuer Text" }
    Label { text: qsTr("Weiter") }
    Label { title: ok ? Intl.tr("Hallo {name}!", { name: "x" }) : "Weiter" }
    Label { text: state === "loading" ? qsTr("Lädt") : "" }
    Image { source: "assets/banner/banner_1.webp" }
    function show() { SnackBars.showNuvraSnackbar("Gespeichert") }
    function log() { Dialogs.infoDialog(qsTr("Weiter"), { onFail: () => console.warn("did not open") }) }
    // text: "in a comment"
}
'''

CPP = '''void Controller::done(bool sent) {
  const qint64 big = 3'600'000;
  const QChar blank = u' ';
  emit snackbarRequested(IntlLocalizations::i18n(sent ? u"Gesendet"_qs : u"Nicht gesendet"_qs));
  emit snackbarRequested(u"Kopiert"_qs);
  emit banner(u"assets/banner/banner_2.webp"_qs, editorText("Fast geschafft"), QStringLiteral("Noch nicht"));
  showNativeDialog(u"Bleibt für die Ansicht"_qs);
}
'''


class CheckGermanTexts(unittest.TestCase):
    def findings(self, name, text, allowed=""):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "app").mkdir()
            (root / "app" / name).write_text(text, encoding="utf-8")
            texts = root / "texts.json"
            texts.write_text(json.dumps([{"kind": "plain", "de": "Weiter"}]), encoding="utf-8")
            allow = root / "allowed.txt"
            allow.write_text(allowed, encoding="utf-8")
            lines = []
            check.print = lines.append
            try:
                code = check.main(["check", str(root / "app"), str(texts), str(allow)])
            finally:
                del check.print
            return code, lines

    def test_qml_reports_texts_outside_the_lookups(self):
        code, lines = self.findings("View.qml", QML)
        self.assertEqual(code, 1)
        self.assertEqual(lines, ['View.qml:3: "Neuer Text" is shown without the text tables',
                                 'View.qml:5: "Weiter" is shown without the text tables',
                                 'View.qml:8: "Gespeichert" is shown without the text tables'])

    def test_cpp_reports_the_snack_bar_and_banner_texts(self):
        code, lines = self.findings("controller.cpp", CPP)
        self.assertEqual(code, 1)
        self.assertEqual(lines, ['controller.cpp:5: "Kopiert" is shown without the text tables',
                                 'controller.cpp:6: "Noch nicht" is shown without the text tables'])

    def test_the_allow_list_names_file_and_literal(self):
        allowed = "# units\ncontroller.cpp: Kopiert\ncontroller.cpp: Noch nicht\nother.cpp: Gesendet\n"
        self.assertEqual(self.findings("controller.cpp", CPP, allowed), (0, []))


if __name__ == "__main__":
    unittest.main()
