// Every dialog the program can show speaks Thai: the message boxes of each
// button set it uses, the save-file dialog, the printer set-up, the print
// dialog with its options and its properties, and the preview window. Qt's
// own texts in them come from the program's translation (qtbase_th.qm in
// the program's folder), loaded as the program loads it.
//
// Each dialog is opened the way the program opens it, and every text a
// user can see in it (labels, buttons, check boxes, group titles, list
// items, tabs, headers, the window title, placeholders, the context menus
// of its edit boxes) is read: no word in Latin letters may be left but the
// few below, each with its reason. Besides, every text Qt asks the
// translation for while the dialogs are made must have a Thai translation,
// so a text that appears only later (a hidden pane, a warning) is not
// forgotten either.

#include "common/ProgramInfo.h"
#include "gui/DataDiskPrompt.h"
#include "gui/HandlerGuard.h"
#include "platform/QtTranslation.h"
#include "report/Page.h"
#include "report/PreviewWindow.h"
#include "report/Printing.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Words in Latin letters a Thai user reads as they are, and why.
const QHash<QString, QString> &allowedWords()
{
    static const QHash<QString, QString> words{
        // The program's name in every window and box title.
        {u"TOVANE"_s, u"the program family's name"_s},
        {u"Zuvuruv"_s, u"the program's name"_s},
        // Names of formats and of paper sizes are proper names, written so
        // in Thai too.
        {u"PDF"_s, u"the file format's name"_s},
        {u"Letter"_s, u"a paper size's name"_s},
        {u"Legal"_s, u"a paper size's name"_s},
        {u"Executive"_s, u"a paper size's name"_s},
        {u"Tabloid"_s, u"a paper size's name"_s},
        {u"Ledger"_s, u"a paper size's name"_s},
        {u"Folio"_s, u"a paper size's name"_s},
        {u"Quarto"_s, u"a paper size's name"_s},
        {u"Statement"_s, u"a paper size's name"_s},
        {u"Super"_s, u"a paper size's name (Super A, Super B)"_s},
        {u"Monarch"_s, u"an envelope's name"_s},
        {u"Personal"_s, u"an envelope's name"_s},
        {u"Chou"_s, u"a Japanese envelope's name"_s},
        {u"Kaku"_s, u"a Japanese envelope's name"_s},
        // Codes of paper standards and sizes, which are no words.
        {u"ANSI"_s, u"the American paper standard"_s},
        {u"JIS"_s, u"the Japanese paper standard"_s},
        {u"PRC"_s, u"the Chinese paper sizes (PRC 16K)"_s},
        {u"K"_s, u"a Chinese paper size's code (16K, 32K)"_s},
        {u"DL"_s, u"an envelope's code"_s},
        // Units, shown as their symbols beside their Thai names.
        {u"mm"_s, u"the unit's symbol"_s},
        {u"in"_s, u"the unit's symbol"_s},
        {u"pt"_s, u"the unit's symbol"_s},
        {u"DD"_s, u"the unit's symbol (Didot)"_s},
        {u"CC"_s, u"the unit's symbol (Cicero)"_s},
    };
    return words;
}

// The program's own captions, kept as they always were: the titles of the
// preview window and of the printer set-up.
const QStringList &ownCaptions()
{
    static const QStringList captions{u"Page Preview"_s, u"Printer Setup"_s};
    return captions;
}

// What the text shows once its accelerator marks and rich text are gone.
QString plain(QString text)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text.replace(u"&&"_s, u"\x01"_s);
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The words in Latin letters the text has, but for the allowed ones, file
// names and name patterns ("*.pdf") and a paper size's or a unit's letter
// with its number (A4, C65, ANSI B, Pica's P).
QStringList strayWords(const QString &shown)
{
    static const QRegularExpression fileName(u"[\\w.-]*\\*?\\.(pdf|ics)\\b"_s,
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sizeCode(u"\\b[A-Z](\\d+[A-Z]?)?\\b"_s);
    static const QRegularExpression latinWord(u"\\p{Latin}+"_s);
    QString text = plain(shown);
    // A menu item's keys, after its tab, are named as the keyboard's keys.
    text = text.section(u'\t', 0, 0);
    for (const QString &caption : ownCaptions())
        text.replace(caption, u" "_s);
    text.remove(fileName);
    text.remove(sizeCode);
    QStringList stray;
    for (auto it = latinWord.globalMatch(text); it.hasNext();) {
        const QString word = it.next().captured();
        if (!allowedWords().contains(word))
            stray << word;
    }
    return stray;
}

// A text to check and where it was found.
struct Shown
{
    QString where;
    QString text;
};

QString describe(const QWidget *widget)
{
    return u"%1 \"%2\""_s.arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
}

void addActions(QList<Shown> &shown, const QString &where, const QList<QAction *> &actions)
{
    for (const QAction *action : actions) {
        if (!action->isSeparator() && action->isVisible())
            shown.append({where, action->text()});
    }
}

// The context menu of a spin box, as a right click opens it: its texts.
QStringList contextMenuOf(QWidget *widget)
{
    auto texts = std::make_shared<QStringList>();
    QTimer::singleShot(0, [texts] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *action : menu->actions()) {
                if (!action->isSeparator() && action->isVisible())
                    *texts << action->text();
            }
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &event);
    return *texts;
}

// Every text the window shows, its hidden panes and tabs included: a user
// reaches them with a click.
QList<Shown> textsOf(QWidget *window)
{
    QList<Shown> shown;
    shown.append({u"window title"_s, window->windowTitle()});
    const auto *fileDialog = qobject_cast<QFileDialog *>(window);
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isWindow())
            continue;
        const QString where = describe(widget);
        if (auto *label = qobject_cast<QLabel *>(widget))
            shown.append({where, label->text()});
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            shown.append({where, button->text()});
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            shown.append({where, group->title()});
        else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                shown.append({where, tabs->tabText(i)});
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            if (header->model()) {
                for (int i = 0; i < header->count(); ++i) {
                    if (!header->isSectionHidden(i))
                        shown.append({where, header->model()->headerData(i, header->orientation()).toString()});
                }
            }
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // The file dialog's "look in" list holds the folder's path.
            if (!(fileDialog && combo->objectName() == u"lookInCombo"_s)) {
                for (int i = 0; i < combo->count(); ++i)
                    shown.append({where, combo->itemText(i)});
            }
        } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
            shown.append({where, spin->specialValueText()});
            if (auto *box = qobject_cast<QSpinBox *>(spin))
                shown.append({where, box->prefix() + u' ' + box->suffix()});
            if (auto *box = qobject_cast<QDoubleSpinBox *>(spin))
                shown.append({where, box->prefix() + u' ' + box->suffix()});
            // A disabled box takes no right click.
            if (spin->isEnabled()) {
                const QStringList menu = contextMenuOf(spin);
                if (menu.isEmpty())
                    shown.append({where, u"no context menu"_s});
                for (const QString &text : menu)
                    shown.append({where + u" context menu"_s, text});
            }
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            shown.append({where, edit->placeholderText()});
            // A spin box's edit is read with its spin box; a file's path
            // (the print dialog's output file) is no text to translate.
            if (!qobject_cast<QAbstractSpinBox *>(edit->parentWidget())) {
                const QFileInfo file(edit->text());
                if (!(file.isAbsolute() && file.absoluteDir().exists()))
                    shown.append({where, edit->text()});
                std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
                addActions(shown, where + u" context menu"_s, menu->actions());
            }
        } else if (auto *view = qobject_cast<QListView *>(widget); view && fileDialog && view->model()) {
            // The file dialog's places: "Computer" and the user's folders,
            // which show their own names. Its list of the folder's files
            // is the files' names and what the system says of them.
            if (view->objectName() == u"sidebar"_s) {
                const QAbstractItemModel *model = view->model();
                for (int row = 0; row < model->rowCount(); ++row) {
                    const QModelIndex index = model->index(row, 0);
                    const QUrl url = index.data(Qt::UserRole + 1).toUrl();
                    const QString text = index.data().toString();
                    if (!(url.isLocalFile() && QFileInfo(url.toLocalFile()).fileName() == text))
                        shown.append({where, text});
                }
            }
        } else if (auto *toolBar = qobject_cast<QToolBar *>(widget)) {
            addActions(shown, where, toolBar->actions());
        }
    }
    return shown;
}

// The texts of the window in Latin letters, one line each.
QStringList strayTexts(QWidget *window)
{
    QStringList stray;
    for (const Shown &item : textsOf(window)) {
        const QStringList words = strayWords(item.text);
        if (!words.isEmpty())
            stray << u"%1: \"%2\" (%3)"_s.arg(item.where, item.text, words.join(u", "_s));
    }
    stray.removeDuplicates();
    return stray;
}

// Searched before every other translator, it asks the program's
// translations for each text Qt translates and notes those left in English.
class MissingTranslations : public QTranslator
{
public:
    explicit MissingTranslations(QList<QTranslator *> installed)
        : m_installed(std::move(installed))
    {
    }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        static const QRegularExpression latin(u"\\p{Latin}"_s);
        // Keys are named as on the keyboard ("Ctrl", "Alt+Left").
        static const QRegularExpression keys(u"^(Ctrl|Alt|Shift|Meta)\\+\\w+$"_s);
        if (!source.contains(latin) || qstrcmp(context, "QShortcut") == 0 || keys.match(source).hasMatch())
            return QString();
        for (const QTranslator *translator : m_installed) {
            if (!translator->translate(context, sourceText, disambiguation, n).isEmpty())
                return QString();
        }
        m_missing.insert(u"%1 \"%2\""_s.arg(QString::fromUtf8(context), source));
        return QString();
    }

    QStringList missing() const
    {
        QStringList list(m_missing.cbegin(), m_missing.cend());
        list.sort();
        return list;
    }

    void clear() { m_missing.clear(); }

private:
    QList<QTranslator *> m_installed;
    mutable QSet<QString> m_missing;
};

report::Page samplePage()
{
    report::Page page;
    page.addText(u"title"_s, QPointF(20, 20), u"ฤกษ์ยาม"_s, 12);
    return page;
}

// Shows a modal dialog and returns when it is closed.
using Opener = std::function<void()>;

} // namespace

class TestThaiDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<MissingTranslations> m_missing;
    QTemporaryDir m_dir;

    // Lists every finding, then fails when there is one.
    static void expectNone(const QStringList &findings, const QString &what)
    {
        for (const QString &finding : findings)
            qWarning().noquote() << what << finding;
        QVERIFY2(findings.isEmpty(), qPrintable(u"%1 texts %2"_s.arg(findings.size()).arg(what)));
    }

    // Runs `open`; once its dialog is shown, `look` gets it, and the dialog
    // is closed after.
    static void withModal(const Opener &open, const std::function<void(QWidget *)> &look)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            seen = true;
            look(dialog);
            if (auto *box = qobject_cast<QDialog *>(dialog))
                box->reject();
            else
                dialog->close();
        });
        open();
        QVERIFY(seen);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(platform::installQtTranslations(QStringLiteral(ZUVURUV_PROGRAM_DIR)),
                 "the program's folder has no qtbase_th.qm");
        m_missing = std::make_unique<MissingTranslations>(qApp->findChildren<QTranslator *>());
        QCoreApplication::installTranslator(m_missing.get());
        QVERIFY(m_dir.isValid());
        QApplication::setApplicationName(common::programName());
    }

    void init() { m_missing->clear(); }

    void dialogSpeaksThai_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("error box (OK)") << u"error"_s;
        QTest::newRow("question box (Yes, No)") << u"question"_s;
        QTest::newRow("data disk box (OK, Escape)") << u"dataDisk"_s;
        QTest::newRow("save as PDF") << u"savePdf"_s;
        QTest::newRow("printer set-up") << u"setup"_s;
        QTest::newRow("print from the preview") << u"print"_s;
    }

    void dialogSpeaksThai()
    {
        QFETCH(QString, kind);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_dir.filePath(u"print.pdf"_s));
        report::PreviewWindow preview(u"FormPrintAuspice"_s);

        Opener open;
        if (kind == u"error"_s)
            open = [] { gui::showError(nullptr, u"ไม่พบแฟ้ม"_s); };
        else if (kind == u"question"_s)
            open = [] { gui::confirm(nullptr, u"ต้องการพิมพ์ทับแฟ้มเดิมหรือไม่"_s); };
        else if (kind == u"dataDisk"_s)
            open = [] { gui::askForDataDisk(nullptr, u"ใส่แผ่นข้อมูล"_s); };
        else if (kind == u"setup"_s)
            open = [&printer] { report::setUpPrinter(nullptr, printer, u"PrinterSetupDialog"_s); };
        else {
            QVERIFY(preview.showPage(samplePage()));
            const QString action = kind == u"savePdf"_s ? u"actionSavePdf"_s : u"actionPrint"_s;
            open = [&preview, action] { preview.findChild<QAction *>(action)->trigger(); };
        }

        QStringList stray;
        withModal(open, [&](QWidget *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog); box && (kind == u"setup"_s || kind == u"print"_s)) {
                // No printer for the system's dialog (Windows without one):
                // the question in Thai, with the program's English gloss in
                // parentheses, which is no stray text.
                QVERIFY2(box->text().startsWith(u"ไม่พบเครื่องพิมพ์ในเครื่องนี้ (No printer is installed)"_s),
                         qPrintable(box->text()));
                box->setText(box->text().remove(u" (No printer is installed)"_s));
            }
            if (auto *print = qobject_cast<QPrintDialog *>(dialog)) {
                // The options pane, and the properties of the printer.
                for (auto *button : print->findChildren<QPushButton *>()) {
                    if (button->text().contains(u">>"_s) || button->text().contains(u"<<"_s))
                        button->click();
                }
                QPushButton *properties = print->findChild<QPushButton *>(u"properties"_s);
                QVERIFY(properties);
                if (properties->isEnabled()) {
                    withModal([properties] { properties->click(); },
                              [&stray](QWidget *sheet) { stray << strayTexts(sheet); });
                }
            }
            stray << strayTexts(dialog);
        });
        preview.close();
        expectNone(stray, u"in Latin letters"_s);
        const QStringList missing = m_missing->missing();
        expectNone(missing, u"untranslated"_s);
    }

    // The preview window itself: its tool bar and title.
    void previewWindowSpeaksThai()
    {
        report::PreviewWindow preview(u"FormPrintAuspiceCoin"_s);
        QVERIFY(preview.showPage(samplePage()));
        const QStringList stray = strayTexts(&preview);
        preview.close();
        expectNone(stray, u"in Latin letters"_s);
        const QStringList missing = m_missing->missing();
        expectNone(missing, u"untranslated"_s);
    }

    // What the check reads as stray, so that a pass means something.
    void strayWordsAreFound()
    {
        QCOMPARE(strayWords(u"&Yes"_s), QStringList{u"Yes"_s});
        QCOMPARE(strayWords(u"ชื่อแฟ้ม: DatesPreview.pdf"_s), QStringList());
        QCOMPARE(strayWords(u"Page Preview"_s), QStringList());
        QCOMPARE(strayWords(u"A4"_s), QStringList());
        QCOMPARE(strayWords(u"PDF (*.pdf)"_s), QStringList());
        QCOMPARE(strayWords(u"มิลลิเมตร (mm)"_s), QStringList());
        QCOMPARE(strayWords(u"<b>Print</b> range"_s), (QStringList{u"Print"_s, u"range"_s}));
    }
};

QTEST_MAIN(TestThaiDialogs)
#include "tst_thaidialogs.moc"
