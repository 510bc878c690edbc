/*
 * Holds a question, the expression and pose that go with it, and two answer blocks of equal shape,
 * one under First and one under Second. The default constructor gives a blank record, the other
 * fills it from JSON, and no setter changes it later. A caller checks IsReadCompleted before
 * showing the rest, because one flag stands for the question and both answers.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database::Clubs {

// The club's question with its two answers; its ID goes back with the answer chosen.
class ClubQuestionData {
public:
    // A blank record: ID and points 0, texts unset, and incomplete because no read has run.
    ClubQuestionData() = default;
    // A node holding nothing fails at its first key and is logged.
    explicit ClubQuestionData(const Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Question() const { return question_; }
    const std::optional<std::string>& QuestionExpression() const { return questionExpression_; }
    const std::optional<std::string>& QuestionPose() const { return questionPose_; }
    // Also 0 when it was not read, so 0 alone does not tell an answer without points from a failed
    // read.
    std::int32_t FirstPoint() const { return firstPoint_; }
    const std::optional<std::string>& SelectAnswerFirst() const { return selectAnswerFirst_; }
    const std::optional<std::string>& AnswerFirstPlayer() const { return answerFirstPlayer_; }
    const std::optional<std::string>& AnswerFirstCharacter() const { return answerFirstCharacter_; }
    const std::optional<std::string>& AnswerFirstExpression() const { return answerFirstExpression_; }
    const std::optional<std::string>& AnswerFirstPose() const { return answerFirstPose_; }
    // Belongs with the Second texts below; a caller must keep the points and texts of one answer
    // together.
    std::int32_t SecondPoint() const { return secondPoint_; }
    const std::optional<std::string>& SelectAnswerSecond() const { return selectAnswerSecond_; }
    const std::optional<std::string>& AnswerSecondPlayer() const { return answerSecondPlayer_; }
    const std::optional<std::string>& AnswerSecondCharacter() const { return answerSecondCharacter_; }
    const std::optional<std::string>& AnswerSecondExpression() const { return answerSecondExpression_; }
    const std::optional<std::string>& AnswerSecondPose() const { return answerSecondPose_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    // Optional, which keeps a text that was not read apart from one that is empty.
    std::optional<std::string> question_;
    std::optional<std::string> questionExpression_;
    std::optional<std::string> questionPose_;
    std::int32_t firstPoint_ = 0;
    std::optional<std::string> selectAnswerFirst_;
    std::optional<std::string> answerFirstPlayer_;
    std::optional<std::string> answerFirstCharacter_;
    std::optional<std::string> answerFirstExpression_;
    std::optional<std::string> answerFirstPose_;
    std::int32_t secondPoint_ = 0;
    std::optional<std::string> selectAnswerSecond_;
    std::optional<std::string> answerSecondPlayer_;
    std::optional<std::string> answerSecondCharacter_;
    std::optional<std::string> answerSecondExpression_;
    std::optional<std::string> answerSecondPose_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Clubs
