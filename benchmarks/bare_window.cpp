// The floor of bench_first_window: a bare Qt Widgets program that shows a
// window of four Thai tabs of the main window's size, and nothing else.

#include <QApplication>
#include <QLabel>
#include <QTabWidget>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTabWidget window;
    for (const QString &title : {u"ฤกษ์ยาม"_s, u"ฤกษ์แต่งงาน"_s, u"ฤกษ์มอบเหรียญ"_s, u"อื่น ๆ"_s})
        window.addTab(new QLabel(title), title);
    window.resize(286, 468);
    window.show();
    return app.exec();
}
