#pragma once
// Sts: the window's status bar, two panels side by side, the first of a fixed
// width and the second filling the rest. Only shows what it was last given.
#include "components/xpstyle/custom_status_bar.h"

#include <QString>
#include <QWidget>
#include <array>

namespace vyr {

class TStatusBar : public QWidget, public TCustomStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelCount = 2;
    static constexpr int FirstPanelWidth = 150;

    explicit TStatusBar(QWidget *parent = nullptr);

    void SetPanelText(int panel, const QString &text);
    QString PanelText(int panel) const;
    QRect PanelRect(int panel) const;
    // The panels as the XP style draws their separators.
    std::vector<int> PanelWidths() const override { return {FirstPanelWidth, width() - FirstPanelWidth}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<QString, PanelCount> m_texts;
};

} // namespace vyr
