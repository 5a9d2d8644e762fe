// The floor for the windows' start-up: a Qt 6 Widgets program with a line edit and 30
// buttons, nothing else. bench/window_startup.sh compares zentivo and tolvarin with it.
#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("floor"));
  auto* layout = new QGridLayout(&window);
  layout->addWidget(new QLineEdit(&window), 0, 0, 1, 5);
  for (int key = 0; key < 30; ++key)
    layout->addWidget(new QPushButton(QString::number(key), &window), 1 + key / 5, key % 5);
  window.show();
  return QApplication::exec();
}
