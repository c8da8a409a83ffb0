#pragma once
// The message's text in the dialog: a borderless area in the dialog's colour that
// paints the formatted document. It takes neither focus nor mouse, so the text can be
// neither selected nor focused, yet it is not disabled (that would grey the text).
#include <QTextDocument>
#include <QWidget>

namespace vyr {

class TMsgText : public QWidget
{
    Q_OBJECT
public:
    explicit TMsgText(QWidget *parent = nullptr);

    QTextDocument &Document() { return FDocument; }
    const QTextDocument &Document() const { return FDocument; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTextDocument FDocument;
};

} // namespace vyr
