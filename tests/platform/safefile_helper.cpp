// A second process for the tests of the safe writer and the settings files:
//
//   safefile_helper hold FILE write|rename
//       writes three chunks to FILE and stops for good at the second chunk
//       or before the rename, after printing "holding" (the test kills it);
//   safefile_helper settings FILE NAME COUNT
//       writes COUNT keys NAME0 … into FILE, one settings write each, in
//       three sections by turns; exits 1 at the first failed write.

#include "platform/IniFile.h"
#include "platform/SafeFile.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    if (argc < 4)
        return 2;
    const QByteArray mode(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (mode == "hold") {
        const platform::WriteStep at =
            QByteArray(argv[3]) == "write" ? platform::WriteStep::Write : platform::WriteStep::Rename;
        const int chunk = at == platform::WriteStep::Write ? 1 : 0;
        platform::setWriteFault([at, chunk](platform::WriteStep step, int count) {
            if (step == at && count == chunk) {
                std::fputs("holding\n", stdout);
                std::fflush(stdout);
                for (;;)
                    std::this_thread::sleep_for(std::chrono::hours(1));
            }
            return false;
        });
        // The fault ends this process in the middle of the write.
        static_cast<void>(platform::writeFileSafely(path, QByteArray(platform::kWriteChunk * 2 + 10, 'h')));
        return 1;
    }
    if (mode == "settings" && argc == 5) {
        const QString name = QString::fromLocal8Bit(argv[3]);
        const int count = QByteArray(argv[4]).toInt();
        const platform::IniFile file(path);
        for (int i = 0; i < count; ++i) {
            const platform::WriteResult written =
                file.writeString(u"Section%1"_s.arg(i % 3), name + QString::number(i), QString::number(i));
            if (!written) {
                std::fprintf(stderr, "%s\n", qPrintable(written.error()));
                return 1;
            }
        }
        return 0;
    }
    return 2;
}
