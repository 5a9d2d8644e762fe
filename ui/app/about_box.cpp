/*
 * Builds the about box's rich text, which holds the program name with the escaped version, a short
 * description and one list item per linked library, and shows it in a modal box with the drawn
 * program icon.
 */
#include "ui/app/about_box.h"

#include <QMessageBox>
#include <QtGlobal>

#include "ui/app/program_icon.h"

namespace zentivo::ui {
namespace {

// One row of the library list; all three texts are Latin-1 and go into the HTML unescaped.
struct UsedLibrary {
  const char* name;
  const char* purpose;
  const char* license;
};

// The libraries the program links, as THIRD_PARTY_NOTICES.md lists them.
constexpr UsedLibrary kLibraries[] = {
    {"Qt 6", "windows, printing, speech", "LGPL-3.0"},
    {"libgsf", ".xls workbooks", "LGPL-2.1"},
    {"FreeXL", "reading .xls workbooks", "MPL-1.1 / LGPL-2.1+"},
    {"GLib", "used by libgsf", "LGPL-2.1+"},
};

}  // namespace

QString aboutText(const QString& version) {
  QString text = QStringLiteral("<h3>Zentivo %1</h3>"
                                "<p>An adding-machine calculator with a paper tape, a scientific keypad and a sheet "
                                "of financial calculators; with it comes the Tolvarin cash register.</p>"
                                "<p>Distributed under the MIT license.</p><p>Libraries used:</p><ul>")
                     .arg(version.toHtmlEscaped());
  for (const UsedLibrary& library : kLibraries) {
    QString name = QString::fromLatin1(library.name);
    // The Qt row reports the running library's version from qVersion() in place of the fixed text.
    if (name == QLatin1String("Qt 6")) name = QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()));
    text += QStringLiteral("<li>%1: %2 (%3)</li>")
                .arg(name, QString::fromLatin1(library.purpose), QString::fromLatin1(library.license));
  }
  return text + QStringLiteral("</ul>");
}

void showAboutBox(QWidget* parent) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kAboutTitle), aboutText(QStringLiteral(ZENTIVO_VERSION)),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("aboutBox"));
  // The text format is set explicitly, so the markup is rendered and not left to auto-detection.
  box.setTextFormat(Qt::RichText);
  box.setIconPixmap(programIcon().pixmap(64, 64));
  box.exec();
}

}  // namespace zentivo::ui
