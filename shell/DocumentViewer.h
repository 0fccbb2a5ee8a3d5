#pragma once
// A read-only viewer for the documents that come with the program
// (Windows-874 text files), in place of the system's text editor.

#include <QWidget>

class QPlainTextEdit;

namespace shell {

class DocumentViewer : public QWidget
{
    Q_OBJECT

public:
    explicit DocumentViewer(QWidget *parent = nullptr);

    // Shows the file under its title (with the file's name); false when it
    // cannot be read (nothing is shown then).
    bool open(const QString &path, const QString &title = QString());

    QString text() const;

private:
    QPlainTextEdit *m_text = nullptr;
};

} // namespace shell
