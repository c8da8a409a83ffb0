#pragma once
// The keys that let the search box drive the list, as a command palette does: keys a
// one-line box has no use for move the grid's current record, Enter runs the current
// entry. The box keeps its text, caret, selection and focus; Home and End stay the
// box's. Enter in the grid runs the current entry too.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace vyr {

enum class SearchKeyAction { None, Prior, Next, PageUp, PageDown, First, Last, Execute };

// What a key typed in the search box does.
SearchKeyAction SearchBoxKeyAction(int key, Qt::KeyboardModifiers modifiers);
// What a key typed in the grid does beyond the grid's own handling.
SearchKeyAction GridKeyAction(int key, Qt::KeyboardModifiers modifiers);

class TSearchKeys : public QObject {
    Q_OBJECT
public:
    using Act = std::function<void(SearchKeyAction)>;
    // Takes the keys of the table above from `box` and `grid` (they go no further)
    // and hands their actions to `act`.
    TSearchKeys(QWidget *box, QWidget *grid, Act act);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_box;
    QPointer<QWidget> m_grid;
    Act m_act;
};

} // namespace vyr
