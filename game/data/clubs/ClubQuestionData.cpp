/*
 * Reads the question first, then the first answer's block, then the second's, in one guarded pass.
 * The two blocks have the same shape: a point number followed by five texts.
 */
#include "game/data/clubs/ClubQuestionData.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Clubs {

ClubQuestionData::ClubQuestionData(const Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        question_ = RecordReading::Text(node, "Question");
        questionExpression_ = RecordReading::Text(node, "QuestionExpression");
        questionPose_ = RecordReading::Text(node, "QuestionPose");
        // The keys and members of the two blocks differ just in First and Second, so a mixed-up
        // pair would compile unnoticed.
        firstPoint_ = RecordReading::Int(node, "FirstPoint");
        selectAnswerFirst_ = RecordReading::Text(node, "SelectAnswerFirst");
        answerFirstPlayer_ = RecordReading::Text(node, "AnswerFirstPlayer");
        answerFirstCharacter_ = RecordReading::Text(node, "AnswerFirstCharacter");
        answerFirstExpression_ = RecordReading::Text(node, "AnswerFirstExpression");
        answerFirstPose_ = RecordReading::Text(node, "AnswerFirstPose");
        // A failure here leaves the question and the first answer filled, while the second answer
        // stays at 0 with unset texts.
        secondPoint_ = RecordReading::Int(node, "SecondPoint");
        selectAnswerSecond_ = RecordReading::Text(node, "SelectAnswerSecond");
        answerSecondPlayer_ = RecordReading::Text(node, "AnswerSecondPlayer");
        answerSecondCharacter_ = RecordReading::Text(node, "AnswerSecondCharacter");
        answerSecondExpression_ = RecordReading::Text(node, "AnswerSecondExpression");
        answerSecondPose_ = RecordReading::Text(node, "AnswerSecondPose");
    });
}

}  // namespace Selvora::VxModule::Database::Clubs
