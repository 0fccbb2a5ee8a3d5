#pragma once
// The busy cursor for as long as a scope lives, however it is left.
//
//     { gui::BusyCursor busy; longWork(); }   // normal cursor again here
//
// done() shows the normal cursor early (before a preview opens, say); the
// scope's end then does nothing more.

namespace gui {

class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

    void done();

private:
    bool m_shown = true;
};

} // namespace gui
