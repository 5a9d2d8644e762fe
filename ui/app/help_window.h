#pragma once
// The help file shown in a window of the program's own: it is local HTML, so F1 works on
// every machine, with or without a browser. One help window per owner, brought forward
// when asked for again.
#include <QString>
#include <QTextBrowser>

namespace zentivo::ui {

class HelpWindow : public QTextBrowser {
  Q_OBJECT
 public:
  // Shows `file` (an HTML file) titled `title`, in the owner's help window.
  static HelpWindow* open(QWidget* owner, const QString& file, const QString& title);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  explicit HelpWindow(QWidget* owner);
};

}  // namespace zentivo::ui
