#pragma once

#include <cstdint>
#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::Clubs {

// The answer to the visit's question: "question_id", then "answer" (1 for the first answer, 2
// for the second).
class QuestionRequest : public ApiRequestBase {
public:
    QuestionRequest(const ApiRequestBase& requestBase, std::int32_t questionId, std::int32_t answer)
        : ApiRequestBase(requestBase), questionId_(questionId), answer_(answer) {}

    PostDictionary GetPostDictionary() const override {
        PostDictionary fields = ApiRequestBase::GetPostDictionary();
        fields.emplace_back("question_id", std::to_string(questionId_));
        fields.emplace_back("answer", std::to_string(answer_));
        return fields;
    }
    std::string SendPath() const override { return "api/clubs/question"; }

private:
    std::int32_t questionId_;
    std::int32_t answer_;
};

}  // namespace Selvora::VxModule::Network::Apis::Clubs
