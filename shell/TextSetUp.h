#pragma once
// The text system's set-up, read on threads of its own while the main
// thread starts the application.

#include <memory>

namespace shell {

// Reads what the first window's texts need and would otherwise be read in
// turn on the main thread before the window shows: the system's font
// configuration (every font's description, parsed from the configuration
// files and caches) and the Thai word-break dictionary, which the toolkit
// loads at the first Thai text it lays out. On Debian the two are about a
// quarter of the time to the first window; two threads read them, one
// each, while the main thread connects to the display and loads its
// plugins.
//
// Make it first thing in main, before the application. Where the system
// keeps neither (Windows), it starts no thread and every wait returns at
// once.
class TextSetUpInBackground
{
public:
    TextSetUpInBackground();
    ~TextSetUpInBackground(); // waits for its threads
    TextSetUpInBackground(const TextSetUpInBackground &) = delete;
    TextSetUpInBackground &operator=(const TextSetUpInBackground &) = delete;

    // Returns once the font configuration is read. Call it before the
    // first font is asked for, or the toolkit reads the configuration a
    // second time beside the thread that is reading it.
    void waitForFonts();
    // Returns once all is read. Call it before the first Thai text is laid
    // out: the word-break dictionary is loaded once, by one thread.
    void waitForAll();

private:
    struct Work;
    std::unique_ptr<Work> m_work;
};

} // namespace shell
