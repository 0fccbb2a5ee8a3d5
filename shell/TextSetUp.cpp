#include "TextSetUp.h"

#include <QString>
#include <QTextBoundaryFinder>

#if defined(ZUVURUV_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#include <thread>
#endif

using namespace Qt::StringLiterals;

namespace shell {

#if defined(ZUVURUV_HAVE_FONTCONFIG)

struct TextSetUpInBackground::Work
{
    std::thread fonts;
    std::thread thai;
};

TextSetUpInBackground::TextSetUpInBackground()
    : m_work(std::make_unique<Work>())
{
    // Two threads, as the two take about as long as the application takes
    // to start: each is ready by the time it is needed.
    try {
        // The configuration the toolkit's font database reads; fontconfig
        // keeps it for the whole process, whichever thread read it.
        m_work->fonts = std::thread([] { FcInit(); });
        // A word boundary in Thai text loads the toolkit's Thai word breaker
        // and its dictionary, shared by every thread after.
        m_work->thai = std::thread([] {
            QTextBoundaryFinder words(QTextBoundaryFinder::Word, u"ฤกษ์ยาม"_s);
            while (words.toNextBoundary() != -1) {
            }
        });
    } catch (const std::system_error &) {
        // No thread to be had: the main thread reads what is left in turn.
    }
}

TextSetUpInBackground::~TextSetUpInBackground()
{
    waitForAll();
}

void TextSetUpInBackground::waitForFonts()
{
    if (m_work->fonts.joinable())
        m_work->fonts.join();
}

void TextSetUpInBackground::waitForAll()
{
    waitForFonts();
    if (m_work->thai.joinable())
        m_work->thai.join();
}

#else

struct TextSetUpInBackground::Work
{
};

TextSetUpInBackground::TextSetUpInBackground() = default;
TextSetUpInBackground::~TextSetUpInBackground() = default;
void TextSetUpInBackground::waitForFonts() {}
void TextSetUpInBackground::waitForAll() {}

#endif

} // namespace shell
