#include <QFontDatabase>
#include <QListView>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QtTest>

#include "ZpTestEnv.h"
#include "ZpTestFiles.h"
#include "pages/contacts/ContactsPage.h"
#include "pages/fromto/FromToPage.h"
#include "pages/fromto/LanguageGroup.h"
#include "pages/lookup/LookUpPage.h"
#include "pages/lookup/ZpResultsMemo.h"
#include "pages/notes/NotesPage.h"
#include "shell/TZPMainForm.h"
#include "ui/TbfEdit.h"
#include "ui/ZpFonts.h"

namespace {
const QString kArabic = QStringLiteral("\u0628\u0628");  // beh beh: two forms when joined

// The glyphs of the text laid out in the font, on one line.
QList<quint32> glyphs(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QList<quint32> all;
  for (const QGlyphRun& run : layout.glyphRuns()) all += run.glyphIndexes();
  return all;
}
// True when the two letters of kArabic come out as the two forms of a joined pair.
bool joined(const QFont& font) {
  const QList<quint32> g = glyphs(kArabic, font);
  return g.size() == 2 && g[0] != g[1];
}
// Typed as a keyboard of the script types it (Qt Test types ASCII only).
void type(QWidget* w, const QString& text) {
  for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_A, c, Qt::NoModifier);
}
bool arabicFont() {
  return !QFontDatabase::families(QFontDatabase::Arabic).isEmpty();
}

void showAllPages(TZPMainForm& form) {
  for (QAction* page : {form.AppointmentsItem, form.NotesItem, form.ElephantsItem, form.FromToItem,
                        form.MiscellaneousItem, form.PlacesItem, form.LookUpItem}) {
    page->trigger();
    form.grab();
  }
}
}  // namespace

// Texts are laid out without the OpenType shaper until a window is to show one that needs
// it; from then on every text is shaped.
class TestShaping : public QObject {
  Q_OBJECT
 private slots:
  void init() { ZpFonts::setUpApplicationFont(); }
  void theProgramsOwnTextsAndLatinDataAreNotShaped();
  void aTextThatNeedsTheShaperShapesEveryText_data();
  void aTextThatNeedsTheShaperShapesEveryText();
};

void TestShaping::theProgramsOwnTextsAndLatinDataAreNotShaped() {
  ZpTestEnv env;
  ZpTestFiles::writeAll(env.dataFile(QStringLiteral("NOTES.FXF")),
                        "[Caf\xe9]\r\n00=Gr\xf6\xdf"
                        "e \x80 \x93 \x85\r\n");
  ZpTestFiles::writeAll(env.dataFile(QStringLiteral("zpContacts.csv")),
                        "\xef\xbb\xbf\xce\x95\xce\xbb\xce\xad\xce\xbd\xce\xb7,\xd0\x98\xd0\xb2"
                        "\xd0\xb0\xd0\xbd,,,,,5551112222\r\nZo\xc3\xab,Anna,,,,,5550001111\r\n");
  TZPMainForm form(TZPMainForm::Options{{}, false});
  form.ShowAndFocus();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  showAllPages(form);
  QCOMPARE(form.contactsPage()->zpContactsListBox->model()->rowCount(), 2);
  QTest::qWait(50);
  QVERIFY(!ZpFonts::shaping());
  QVERIFY(QApplication::font().styleStrategy() & QFont::PreferNoShaping);
  // What the shaper is for: without it the letters do not join.
  if (arabicFont()) QVERIFY(!joined(form.notesPage()->zpNotesMemo->font()));
}

void TestShaping::aTextThatNeedsTheShaperShapesEveryText_data() {
  QTest::addColumn<QString>("where");
  QTest::newRow("a note typed") << "note";
  QTest::newRow("a contact in the list") << "contact";
  QTest::newRow("a word typed to translate") << "word";
  QTest::newRow("a word being composed") << "composed";
}

// Hebrew with its points, Arabic typed or composed: each turns the shaper on for every text,
// the fonts the widgets were given included.
void TestShaping::aTextThatNeedsTheShaperShapesEveryText() {
  QFETCH(QString, where);
  ZpTestEnv env;
  ZpTestFiles::writeAll(env.dataFile(QStringLiteral("NOTES.FXF")), "[Shopping]\r\n00=milk\r\n");
  if (where == QLatin1String("contact"))
    ZpTestFiles::writeAll(env.dataFile(QStringLiteral("zpContacts.csv")),
                          "\xef\xbb\xbf\xd7\xa9\xd6\xb8\xd7\x81\xd7\x9c\xd7\x95\xd6\xb9\xd7\x9d,"
                          "Dana,,,,,5551112222\r\n");
  TZPMainForm form(TZPMainForm::Options{{}, false});
  form.ShowAndFocus();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QLineEdit* word = form.lookUpPage()->zpLookUpComboBox->lineEdit();
  if (where == QLatin1String("note")) {
    form.NotesItem->trigger();
    form.grab();
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);  // EDIT
    QVERIFY(!ZpFonts::shaping());
    type(form.notesPage()->zpNotesMemo, kArabic);
  } else if (where == QLatin1String("contact")) {
    form.ElephantsItem->trigger();
  } else {
    form.FromToItem->trigger();
    form.grab();
    QLineEdit* translate = form.fromToPage()->language()->TranslateWordField;
    if (where == QLatin1String("word")) {
      type(translate, kArabic);
    } else {
      QInputMethodEvent composing(kArabic, {});
      QApplication::sendEvent(translate, &composing);
    }
  }
  QTRY_VERIFY(ZpFonts::shaping());
  QTRY_VERIFY(!(QApplication::font().styleStrategy() & QFont::PreferNoShaping));
  if (!arabicFont()) QSKIP("no font here has Arabic letters");
  QTRY_VERIFY(joined(word->font()));
  QVERIFY(joined(form.lookUpPage()->zpResultsMemo->font()));
}

QTEST_MAIN(TestShaping)
#include "tst_shaping.moc"
