/*
 * Describes the score history window: the chart area on top and one row of controls beneath it.
 */
#include "monitor/ScoreHistoryTemplate.h"

#include "platform/logic/ControlRows.h"

namespace tallivant::monitor {

using namespace ControlFlag;

const DialogTemplate& ScoreHistoryTemplate() {
    // The buttons and the goal box share one row under the chart. Close's right edge, 333 + 60,
    // lines up with the chart's, 7 + 386, and the goal box takes only digits.
    static const DialogTemplate dialog{
        220,
        400,
        260,
        u"Score History",
        DialogStyle::Popup,
        8,
        u"MS Shell Dlg",
        {
            Rows::Text(ScoreHistoryId::Chart, u"", {7, 7, 386, 220}, AlignCenter),
            Rows::Button(ScoreHistoryId::SaveImage, u"Save Image...", {7, 236, 60, 18}),
            Rows::Button(ScoreHistoryId::Print, u"Print...", {72, 236, 60, 18}),
            Rows::Text(ScoreHistoryId::GoalLabel, u"Goal score:", {150, 239, 44, 12},
                       AlignRight | CenterVertically),
            Rows::Edit(ScoreHistoryId::Goal, {198, 238, 30, 14}, Border | TabStop | DigitsOnly),
            Rows::Button(ScoreHistoryId::Close, u"Close", {333, 236, 60, 18}),
        },
    };
    return dialog;
}

} // namespace tallivant::monitor
