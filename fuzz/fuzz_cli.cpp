// zuvuruv-cli auspice on any arguments: it ends with status 0, 1 or 2, and
// a refusal (status 2) is one line on the error stream that names an
// option: "zuvuruv-cli: OPTION: MESSAGE".
//
// Arguments are the input split at NUL bytes. The program's folder is a
// small one made here with a calendar index and no pictures, so a --pdf
// call ends before it writes anything.

#include "FuzzSupport.h"
#include "cli/Cli.h"
#include "platform/CodePageText.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QTemporaryDir *programFolder()
{
    static QTemporaryDir *dir = [] {
        auto *d = new QTemporaryDir;
        platform::writeTextLines(d->filePath(u"HOROSCOPE.INI"_s),
                                 {u"[DATA CALENDAR]"_s, u"2467    2526   Calendar1.TXT"_s,
                                  u"2527    2600   Calendar2.TXT"_s, u"[END OF DATA]"_s});
        return d;
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_cli";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    QStringList args{u"auspice"_s};
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QByteArray &part : bytes.split('\0'))
        args << QString::fromUtf8(part);
    if (size == 0)
        args.removeLast();

    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const cli::Environment env{programFolder()->path(), programFolder()->path(), QDate(2024, 3, 5),
                               u"/"_s};
    const int status = cli::run(args, env, outStream, errStream);
    outStream.flush();
    errStream.flush();
    FUZZ_REQUIRE(status >= 0 && status <= 2, err);
    if (status == 2) {
        FUZZ_REQUIRE(err.count(u'\n') == 1 && err.endsWith(u'\n'), err);
        FUZZ_REQUIRE(err.startsWith(u"zuvuruv-cli: "_s), err);
        FUZZ_REQUIRE(out.isEmpty(), out);
        const QString rest = err.mid(13);
        // An option given, or one of the command's that is missing.
        QStringList options{u"--json/--pdf"_s, u"--back"_s, u"--prominent"_s, u"--perform"_s,
                            u"--person1"_s, u"--person2"_s, u"--year"_s, u"--date"_s, u"--pdf"_s};
        for (const QString &arg : std::as_const(args))
            options << cli::escapeControls(arg);
        bool named = false;
        for (const QString &option : std::as_const(options))
            named = named || rest.startsWith(option + u": "_s);
        FUZZ_REQUIRE(named, err);
    }
    return 0;
}
