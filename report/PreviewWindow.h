#pragma once
// The report window "Page Preview" with zoom, print (on the application's
// printer) and save as PDF, and the step every report handler ends with:
// preview or print the page, and show the error when that fails.

#include "Output.h"
#include "Page.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace report {

// Created hidden; showPage shows it.
class PreviewWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewWindow(const QString &objectName, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    // Shows the page; fails (and shows nothing) when a picture cannot be
    // loaded.
    platform::Result<void> showPage(const Page &page);
    // Shows a page already checked.
    void showCheckedPage(CheckedPage page);

    const Page *page() const;

    // What "Save as PDF" proposes, in the user's documents folder: the name
    // given, else the report's name with ".pdf".
    QString suggestedPdfName() const;
    void setSuggestedPdfName(const QString &name);

private:
    void buildWindow();
    void savePdf();
    void placeOnScreen();

    struct Private;
    std::unique_ptr<Private> d;
};

// Shows the page in the preview window when `preview` is set and there is a
// window, else prints it on the application's printer; a print into a file
// that exists asks first (gui::confirm). A failure appears in the error box
// (gui::showError) over `parent`; returns false then, and when the user
// declined.
bool previewOrPrint(QWidget *parent, const Page &page, bool preview, PreviewWindow *window);

} // namespace report
