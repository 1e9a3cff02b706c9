#pragma once
// A status bar of three panels: 150 pixels, 50 pixels, and the rest of the
// bar's width. Panels are placed by hand so that their edges fall exactly on
// those pixel columns.
#include <QStatusBar>
#include <QString>
#include <array>

class QLabel;

class TStatusBar : public QStatusBar {
  Q_OBJECT

 public:
  static constexpr int PanelCount = 3;

  explicit TStatusBar(QWidget* parent = nullptr);

  // index 0..2; any other index throws EPlatformError.
  QString PanelText(int index) const;
  void SetPanelText(int index, const QString& text);

  // Paints the bar at once, without the event loop, so that a text set before
  // a long computation on this thread is on screen while it runs.
  void Repaint();

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* Panel(int index) const;
  void PlacePanels();

  std::array<QLabel*, PanelCount> panels_{};
};
