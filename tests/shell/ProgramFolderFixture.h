#pragma once
// A program folder and a system folder in a temporary place, made the
// current directory and the system folder for the test: the calendar index,
// small stand-ins for the pictures the shell loads, and the documents.

#include "platform/CodePageText.h"
#include "platform/SystemFolder.h"
#include "gui/HandlerGuard.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

class ProgramFolderFixture
{
public:
    QTemporaryDir root;
    QString oldCwd = QDir::currentPath();
    QStringList errors;
    gui::ErrorPresenter previousPresenter;

    ProgramFolderFixture()
    {
        using namespace Qt::StringLiterals;
        QDir dir(root.path());
        dir.mkpath(u"program"_s);
        dir.mkpath(u"system"_s);
        QDir::setCurrent(program());
        platform::setSystemFolder(system());
        writeIndex({u"[DATA CALENDAR]"_s, u"2467    2526   Calendar1.TXT"_s,
                    u"2527    2600   Calendar2.TXT"_s, u"[END OF DATA]"_s});
        // Each picture is a solid colour of its own, so a test can tell
        // which one a control shows.
        QStringList names;
        for (int n = 1; n <= 4; ++n)
            names << u"portrait%1.bmp"_s.arg(n);
        for (int n = 0; n <= 10; ++n)
            names << u"OS%1.bmp"_s.arg(n);
        for (int n = 0; n <= 12; ++n)
            names << u"BS%1.bmp"_s.arg(n);
        for (const QString &name : std::as_const(names))
            writePicture(name);
        previousPresenter = gui::setErrorPresenter(
            [this](QWidget *, const QString &message) { errors << message; });
    }

    ~ProgramFolderFixture()
    {
        gui::setErrorPresenter(previousPresenter);
        QDir::setCurrent(oldCwd);
        platform::setSystemFolder(QString());
    }

    QString program() const { return root.filePath(QStringLiteral("program")); }
    QString system() const { return root.filePath(QStringLiteral("system")); }
    QString programFile(const QString &name) const { return QDir(program()).filePath(name); }
    QString systemFile(const QString &name) const { return QDir(system()).filePath(name); }

    void writeIndex(const QStringList &lines) const
    {
        QVERIFY(platform::writeTextLines(programFile(QStringLiteral("HOROSCOPE.INI")), lines));
    }

    static QRgb colourOf(const QString &name)
    {
        return QColor::fromHsv(int(qHash(name) % 360), 200, 200).rgb();
    }

    void writePicture(const QString &name) const
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colourOf(name));
        image.save(programFile(name), "BMP");
    }
};
