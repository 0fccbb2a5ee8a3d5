#pragma once
// The updater's window FormUpdateTOVANE: the logo, the outcome of the
// update in LabelStatus, the release notes and a close button. Each time
// the window becomes active it runs the update (UpdateMainProgram) from its
// working folder; it also runs it once when first shown, on desktops that
// never activate a window by themselves.

#include "Updates.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace update {

// The release notes: per version from 2.88.0 back to 2.5.0, short numbered
// lines grouped by tab.
QString releaseNotes();

class UpdaterWindow : public QWidget
{
    Q_OBJECT

public:
    explicit UpdaterWindow(QString workingFolder, QWidget *parent = nullptr);

    QLabel *labelStatus() const { return m_status; }
    QPushButton *closeButton() const { return m_close; }
    // Shown while a copy runs longer than a moment (hidden otherwise).
    QProgressBar *progressBar() const { return m_progress; }
    // How long a copy runs before the progress bar shows (tests set 0).
    void setProgressDelay(int milliseconds) { m_progressDelay = milliseconds; }
    // "กำลังปรับปรุงโปรแกรม…": the status while the update runs.
    static QString workingText();
    // How many times the update has run (tests).
    int updatesRun() const { return m_updatesRun; }

    void FormActivate();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_workingFolder;
    QLabel *m_status = nullptr;
    QPlainTextEdit *m_notes = nullptr;
    QPushButton *m_close = nullptr;
    QProgressBar *m_progress = nullptr;
    int m_progressDelay = 300;
    bool m_shownOnce = false;
    bool m_running = false;
    bool m_leftSinceRun = false;
    int m_updatesRun = 0;
};

} // namespace update
