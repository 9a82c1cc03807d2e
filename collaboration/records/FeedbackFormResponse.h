/*
 * Types for the feedback form reply, nested as the JSON is: a Response holds a list of forms, and
 * each form holds its questions. Numbers start at 0 and texts and lists empty until a reply is
 * read into them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace velmora {

// Holder of the reply of the feedback-questions address.
struct FeedbackFormResponse {
    // Repeats the form's id and name, and has its own display template and section ids beside
    // those of the enclosing form.
    struct FormQuestion {
        std::int32_t TrainingFormQuestionID = 0;
        std::string TrainingFormQuestion;
        bool EssentialFlag = false;
        std::int32_t TrainingFormID = 0;
        std::string TrainingFormName;
        std::int32_t DisplayTemplateID = 0;
        std::string DisplayTemplateName;
        std::string DisplayTemplateDesc;
        std::int32_t DisplayTemplateCategory = 0;
        std::int32_t TrainingSectionID = 0;
        ENGINE_JSON_RECORD(FormQuestion, TrainingFormQuestionID, TrainingFormQuestion, EssentialFlag,
                           TrainingFormID, TrainingFormName, DisplayTemplateID, DisplayTemplateName,
                           DisplayTemplateDesc, DisplayTemplateCategory, TrainingSectionID)
    };

    struct Data {
        std::int32_t TrainingFormID = 0;
        std::string TrainingFormName;
        std::string TrainingFormDesc;
        std::int32_t DisplayTemplateID = 0;  // 22 checklist, 23 submit only
        std::int32_t ProductID = 0;
        std::int32_t OrganizationID = 0;
        std::int32_t TrainingSectionID = 0;
        std::vector<FormQuestion> formQuestions;
        ENGINE_JSON_RECORD(Data, TrainingFormID, TrainingFormName, TrainingFormDesc, DisplayTemplateID,
                           ProductID, OrganizationID, TrainingSectionID, formQuestions)
    };

    // The reply body itself.
    struct Response {
        std::int32_t Code = 0;
        // The member has the same name as its element type, so the type is written with its outer
        // struct; a bare "Data" would be ambiguous within this struct.
        std::vector<FeedbackFormResponse::Data> Data;
        std::string Message;
        ENGINE_JSON_RECORD(Response, Code, Data, Message)
    };

    // The holder itself has no JSON record; the reply body is read into this member.
    Response response;
};

}  // namespace velmora
