// zuvuruv-man-gen CLI TEMPLATE OUTPUT
//
// Writes the manual page of zuvuruv-cli from the program's own texts, so
// the page says what --help says. It runs `CLI --version` and `CLI --help`,
// takes the commands from the "Commands:" list of the latter and runs
// `CLI COMMAND --help` for each, then fills the placeholders of the
// hand-written frame TEMPLATE:
//   @PROGRAM_NAME@ @PROGRAM_VERSION@  from --version
//   @SYNOPSIS@ @DESCRIPTION@          the usage lines and the line below them
//   @COMMANDS@                        per command: its synopsis, description
//                                     and options
//   @EXIT_STATUS@                     the "Exit status:" line, one entry each
// A help text that no longer has the expected shape stops the build.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace {

struct Failure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString &message)
{
    throw Failure(message.toStdString());
}

QString runCli(const QString &cli, const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    process.setProcessEnvironment(env);
    process.start(cli, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        fail(u"%1 %2 failed: %3"_s.arg(cli, args.join(u' '),
                                       QString::fromUtf8(process.readAllStandardError())));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Text for troff: backslashes and minus signs escaped, no line taken for a
// request.
QString escaped(const QString &text)
{
    QString out = text;
    out.replace(u'\\', u"\\e"_s);
    out.replace(u'-', u"\\-"_s);
    if (out.startsWith(u'.') || out.startsWith(u'\''))
        out.prepend(u"\\&"_s);
    return out;
}

// "--person2 NN|none": the option in bold, its value in italics.
QString optionTerm(const QString &term)
{
    const qsizetype space = term.indexOf(u' ');
    if (space < 0)
        return u"\\fB"_s + escaped(term) + u"\\fR"_s;
    return u"\\fB"_s + escaped(term.left(space)) + u"\\fR \\fI"_s + escaped(term.mid(space + 1).trimmed())
           + u"\\fR"_s;
}

struct HelpText
{
    QStringList synopsis;    // one entry per form of the call
    QStringList description; // the lines between the usage and the rest
    QStringList rest;        // what follows the first blank line after them
};

// The usage lines ("usage: zuvuruv-cli ..." and the lines indented below
// it; one starting with "zuvuruv-cli" begins another form), then the text.
HelpText splitHelp(const QString &text, const QString &what)
{
    QStringList lines = text.split(u'\n');
    HelpText help;
    if (lines.isEmpty() || !lines.first().startsWith(u"usage: zuvuruv-cli"_s))
        fail(what + u": the help text does not begin with \"usage: zuvuruv-cli\""_s);
    help.synopsis << lines.takeFirst().mid(7).trimmed();
    while (!lines.isEmpty() && lines.first().startsWith(u' ')) {
        const QString line = lines.takeFirst().trimmed();
        if (line.startsWith(u"zuvuruv-cli"_s))
            help.synopsis << line;
        else
            help.synopsis.last() += u' ' + line;
    }
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && !lines.first().trimmed().isEmpty() && !lines.first().startsWith(u' ')
           && !lines.first().endsWith(u':'))
        help.description << lines.takeFirst();
    help.rest = lines;
    return help;
}

QString synopsisTroff(const QStringList &forms)
{
    QStringList out;
    for (const QString &form : forms) {
        // "zuvuruv-cli auspice --back DEG ...": the program and the command
        // in bold, the rest as written.
        static const QRegularExpression head(u"^(zuvuruv-cli(?: [a-z][a-z0-9-]*)?)(?: (.*))?$"_s);
        const QRegularExpressionMatch match = head.match(form);
        if (!match.hasMatch())
            fail(u"unexpected usage line: "_s + form);
        out << u".B "_s + escaped(match.captured(1));
        if (!match.captured(2).isEmpty())
            out << escaped(match.captured(2));
        out << u".br"_s;
    }
    return out.join(u'\n');
}

QString paragraph(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines)
        out << escaped(line.trimmed());
    return out.join(u'\n');
}

// The option lines of a command's help: "  --back DEG        back of ...".
// The descriptions start in one column; a term that fills its column up to
// one space before it ("--person2 NN|none birth-year ...") is split there.
QString optionsTroff(const QStringList &lines, const QString &command)
{
    static const QRegularExpression gap(u"^(\\s+-\\S.*?)\\s{2,}(\\S.*)$"_s);
    QHash<qsizetype, int> columns;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = gap.match(line);
        if (match.hasMatch())
            ++columns[match.capturedStart(2)];
    }
    qsizetype column = -1;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        if (column < 0 || it.value() > columns.value(column))
            column = it.key();
    }
    if (column < 0)
        fail(command + u": no options found in its help text"_s);

    QStringList out;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'-')) {
            QString term;
            QString text;
            if (line.size() > column && line.at(column - 1) == u' ' && line.at(column) != u' ') {
                term = line.left(column).trimmed();
                text = line.mid(column).trimmed();
            } else if (const QRegularExpressionMatch match = gap.match(line); match.hasMatch()) {
                term = match.captured(1).trimmed();
                text = match.captured(2).trimmed();
            } else {
                term = trimmed;
            }
            out << u".TP"_s << optionTerm(term);
            if (!text.isEmpty())
                out << escaped(text);
        } else if (!out.isEmpty() && line.startsWith(u' ')) {
            out << escaped(trimmed); // the option's description goes on
        } else {
            out << u".PP"_s << escaped(trimmed);
        }
    }
    return out.join(u'\n');
}

QString exitStatusTroff(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (!line.startsWith(u"Exit status:"_s))
            continue;
        QStringList out;
        const QStringList entries = line.mid(12).split(u';', Qt::SkipEmptyParts);
        static const QRegularExpression entry(u"^\\s*(\\d+)\\s+(.*?)\\.?\\s*$"_s);
        for (const QString &text : entries) {
            const QRegularExpressionMatch match = entry.match(text);
            if (!match.hasMatch())
                fail(u"unexpected exit status: "_s + text);
            QString meaning = match.captured(2);
            meaning[0] = meaning.at(0).toUpper();
            out << u".TP"_s << u".B "_s + match.captured(1) << escaped(meaning) + u'.';
        }
        return out.join(u'\n');
    }
    fail(u"the help text has no \"Exit status:\" line"_s);
}

QString commandsTroff(const QString &cli, const QStringList &lines)
{
    const qsizetype start = lines.indexOf(u"Commands:"_s);
    if (start < 0)
        fail(u"the help text has no \"Commands:\" list"_s);
    static const QRegularExpression item(u"^\\s+([a-z][a-z0-9-]*)\\s{2,}(.*?)(?:\\s*\\(zuvuruv-cli \\S+ --help\\))?$"_s);
    QStringList out;
    for (qsizetype i = start + 1; i < lines.size() && !lines.at(i).trimmed().isEmpty(); ++i) {
        const QRegularExpressionMatch match = item.match(lines.at(i));
        if (!match.hasMatch())
            fail(u"unexpected line in the commands: "_s + lines.at(i));
        const QString command = match.captured(1);
        const HelpText help = splitHelp(runCli(cli, {command, u"--help"_s}), command);
        out << u".SS "_s + command;
        out << synopsisTroff(help.synopsis);
        out << u".PP"_s << paragraph(help.description.isEmpty() ? QStringList{match.captured(2)} : help.description);
        out << optionsTroff(help.rest, command);
        out << u".TP"_s << u"\\fB\\-\\-help\\fR"_s << u"Print this command's usage and options."_s;
    }
    if (out.isEmpty())
        fail(u"the help text lists no command"_s);
    return out.join(u'\n');
}

QString fill(QString frame, const QString &placeholder, const QString &value)
{
    const QString key = u'@' + placeholder + u'@';
    if (!frame.contains(key))
        fail(u"the frame has no "_s + key);
    return frame.replace(key, value);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: zuvuruv-man-gen CLI TEMPLATE OUTPUT\n");
        return 2;
    }
    const QString cli = args.at(1);
    try {
        QFile frameFile(args.at(2));
        if (!frameFile.open(QIODevice::ReadOnly))
            fail(u"cannot read "_s + args.at(2));
        QString page = QString::fromUtf8(frameFile.readAll());

        static const QRegularExpression versionLine(u"^zuvuruv-cli \\((.+)\\) (\\S+)\\s*$"_s);
        const QRegularExpressionMatch version = versionLine.match(runCli(cli, {u"--version"_s}));
        if (!version.hasMatch())
            fail(u"unexpected --version text"_s);

        const HelpText top = splitHelp(runCli(cli, {u"--help"_s}), u"zuvuruv-cli"_s);
        page = fill(page, u"PROGRAM_NAME"_s, escaped(version.captured(1)));
        page = fill(page, u"PROGRAM_VERSION"_s, escaped(version.captured(2)));
        page = fill(page, u"SYNOPSIS"_s, synopsisTroff(top.synopsis));
        page = fill(page, u"DESCRIPTION"_s, paragraph(top.description));
        page = fill(page, u"COMMANDS"_s, commandsTroff(cli, top.rest));
        page = fill(page, u"EXIT_STATUS"_s, exitStatusTroff(top.rest));

        QSaveFile out(args.at(3));
        if (!out.open(QIODevice::WriteOnly) || out.write(page.toUtf8()) < 0 || !out.commit())
            fail(u"cannot write "_s + args.at(3));
    } catch (const Failure &failure) {
        std::fprintf(stderr, "zuvuruv-man-gen: %s\n", failure.what());
        return 1;
    }
    return 0;
}
