// The stand-in signature pad as a program: the service on 127.0.0.1 (port 49494 by default) and
// a small window that plays the pad: drawing in it with the mouse sends pen points, its buttons
// are the pad's confirm, retry and cancel.
// Usage: fake-signature-pad [--port N] [--fixtures folder]

#include "signature_pad_stand_in.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

// The pad's signing dialog, in pad units one to one, at the bottom of its display.
class PadSurface : public QWidget {
 public:
  // size_ is the dialog in whole pixels, and top_ is where the dialog's upper edge lies on the
  // display, measured from the display's top. With a display 600 high and a dialog 200 high, top_
  // is 400, so a click at (10, 5) in the widget is the pad's point (10, 405).
  PadSurface(morvik::test::SignaturePadStandIn& pad, const morvik::test::SignaturePadGeometry& geometry)
      : pad_(pad),
        size_(qRound(geometry.dialogWidth.toDouble()), qRound(geometry.dialogHeight.toDouble())),
        top_(geometry.displayHeight.toDouble() - geometry.dialogHeight.toDouble()) {
    setFixedSize(size_);
    connect(&pad, &morvik::test::SignaturePadStandIn::received, this, [this] { update(); });
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    const QList<QPointF>& points = pad_.points();
    // Starts at 1 because a segment needs the point before it; an empty list or a single point
    // draws nothing. Neighbours 20 units or more apart stay unjoined, so the jump from the end of
    // one stroke to the start of the next leaves no line.
    for (qsizetype i = 1; i < points.size(); ++i)
      if (QLineF(points[i - 1], points[i]).length() < 20)
        painter.drawLine(points[i - 1] - QPointF(0, top_), points[i] - QPointF(0, top_));
  }
  void mousePressEvent(QMouseEvent* event) override { send(event->position()); }
  // Qt reports moves only while a button is held unless mouse tracking is on, so hovering sends no
  // points.
  void mouseMoveEvent(QMouseEvent* event) override { send(event->position()); }

 private:
  void send(QPointF position) {
    pad_.sendPoint(position + QPointF(0, top_));
    update();
  }

  // Held by reference: the pad has to outlive the widget.
  morvik::test::SignaturePadStandIn& pad_;
  QSize size_;
  double top_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOption({u"port"_qs, u"Port on 127.0.0.1 (default 49494; 0: a free one)."_qs, u"port"_qs, u"49494"_qs});
  parser.addOption({u"fixtures"_qs, u"Folder holding signature_pad/."_qs, u"folder"_qs,
                    QStringLiteral(MORVIK_SIGNATURE_PAD_FIXTURES)});
  parser.process(application);

  morvik::test::SignaturePadStandIn pad(parser.value(u"fixtures"_qs));
  const morvik::test::SignaturePadGeometry geometry;
  pad.setGeometry(geometry);
  // toUShort() gives 0 for text that is no port number, which then asks for a free port like a
  // plain 0. A result of 0 from start() means failure.
  if (pad.start(parser.value(u"port"_qs).toUShort()) == 0) {
    std::fprintf(stderr, "fake-signature-pad: cannot listen on 127.0.0.1\n");
    return 1;
  }

  // Declared after the pad, so it is destroyed first, together with the PadSurface that refers to
  // the pad.
  QWidget window;
  window.setWindowTitle(u"Signature pad"_qs);
  auto* column = new QVBoxLayout(&window);
  column->addWidget(new PadSurface(pad, geometry));
  auto* buttons = new QHBoxLayout;
  const std::pair<const char*, const char*> commands[] = {{"OK", "TOKEN_CMD_SIGNATURE_CONFIRM"},
                                                          {"Retry", "TOKEN_CMD_SIGNATURE_RETRY"},
                                                          {"Cancel", "TOKEN_CMD_SIGNATURE_CANCEL"}};
  for (const auto& entry : commands) {
    auto* button = new QPushButton(QString::fromLatin1(entry.first));
    const QString command = QString::fromLatin1(entry.second);
    // The command is captured by value because the loop's variable is gone by the time of a click.
    QObject::connect(button, &QPushButton::clicked, &pad, [&pad, command] { pad.pressButton(command); });
    buttons->addWidget(button);
  }
  column->addLayout(buttons);
  window.show();

  std::printf("fake-signature-pad listening on %s\n", qPrintable(pad.url().toString()));
  // Output to a pipe is buffered in blocks; without the flush, a program waiting for this line
  // would not see it while the event loop runs.
  std::fflush(stdout);
  return application.exec();
}
