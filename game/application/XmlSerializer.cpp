/*
 * Turns the saved record into XML and back. Writing follows a fixed order, and every started
 * element is ended before Finish. Reading checks the root, then hands the known child elements to
 * lambdas that fill the record, going down through S, StageDal, Ls and int. Unusable input ends in
 * an exception, so the caller never receives a half-filled record.
 */
#include "game/application/XmlSerializer.h"

#include <stdexcept>

#include "engine/platform/XmlDocument.h"
#include "engine/platform/XmlElement.h"
#include "engine/platform/XmlRecordWriter.h"

namespace mm::game {

namespace {

void writeStage(XmlRecordWriter& writer, const StageDal& stage) {
    writer.StartElement("StageDal");
    // A null name leaves its element out, whereas an empty score list still gets its Ls element.
    if (stage.Name) {
        writer.TextElement("Name", *stage.Name);
    }
    writer.StartElement("Ls");
    for (const int score : stage.Ls) {
        writer.TextElement("int", std::to_string(score));
    }
    // Ends Ls, then StageDal; the two calls must match the two starts above.
    writer.EndElement();
    writer.EndElement();
}

StageDal readStage(const XmlElement& element) {
    // A null stage has no level list to match the story against.
    if (element.IsNil()) {
        throw std::runtime_error(element.Describe() + " is nil");
    }
    StageDal stage;
    // The flag tells whether a repeated element is handed on as well. Two Ls lists holding 1 and 2
    // therefore join to {1, 2}, while only the first Name counts.
    element.ReadMembers({
        {"Name", false, [&](const XmlElement& name) { stage.Name = name.ReadNullableString(); }},
        {"Ls", true,
         [&](const XmlElement& levels) {
             // A nil list adds nothing and keeps the scores that an earlier Ls gave.
             if (!levels.IsNil()) {
                 levels.ReadMembers({{"int", true, [&](const XmlElement& score) {
                                          stage.Ls.push_back(score.ReadInt32());
                                      }}});
             }
         }},
    });
    return stage;
}

}  // namespace

std::string XmlSerializer::Serialize(const UserDataDal& record) {
    XmlRecordWriter writer;
    writer.StartRootElement("UserDataDal");
    writer.TextElement("Hs", std::to_string(record.Hs));
    writer.TextElement("C", std::to_string(record.C));
    writer.StartElement("S");
    for (const StageDal& stage : record.S) {
        writeStage(writer, stage);
    }
    writer.EndElement();
    writer.EndElement();
    return writer.Finish();
}

template <>
UserDataDal XmlSerializer::Deserialize<UserDataDal>(std::string_view xml) {
    const XmlDocument document(xml);
    const XmlElement root = document.Root();
    if (!root.Is("UserDataDal")) {
        throw std::runtime_error(root.Describe() + " was not expected as the root");
    }
    if (root.IsNil()) {
        throw std::runtime_error("the document holds a null record");
    }
    UserDataDal record;
    // Members are matched by name, so their order does not matter, and a missing Hs or C keeps the
    // record's default of 0.
    root.ReadMembers({
        {"Hs", false, [&](const XmlElement& hs) { record.Hs = hs.ReadInt32(); }},
        {"C", false, [&](const XmlElement& c) { record.C = c.ReadInt32(); }},
        {"S", true,
         [&](const XmlElement& stages) {
             if (!stages.IsNil()) {
                 // One nil stage makes readStage throw, which gives up the whole record rather
                 // than shifting the positions of the stages after it.
                 stages.ReadMembers({{"StageDal", true, [&](const XmlElement& stage) {
                                          record.S.push_back(readStage(stage));
                                      }}});
             }
         }},
    });
    return record;
}

}  // namespace mm::game
