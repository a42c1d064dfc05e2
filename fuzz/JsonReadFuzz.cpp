// The quick JSON reader against the library on arbitrary text: the same document, or the
// same fault with the same message. Content and text tables are read through it at every
// start, so a difference is a file that loads wrong or a fault reported as something else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "FuzzSupport.h"
#include "platform/content/JsonText.h"

namespace {

using nlohmann::json;

struct Outcome {
    bool ok = false;
    std::string text;  // the document dumped, or the fault's type and message
};

template <class Parse>
Outcome attempt(Parse parse) {
    try {
        return {true, parse().dump()};
    } catch (const json::exception& e) {
        return {false, std::string(typeid(e).name()) + ": " + e.what()};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Outcome library = attempt([&] { return json::parse(text); });
    const Outcome quick = attempt([&] { return qm::readJson(text); });
    if (library.ok != quick.ok || library.text != quick.text)
        qm::fuzz::fault("readJson differs from the library:\n  library: " + library.text +
                        "\n  readJson: " + quick.text);

    json tracked;
    qm::JsonFailure failure;
    const bool parsed = qm::parseJson(text, tracked, failure);
    if (parsed != library.ok) qm::fuzz::fault("parseJson disagrees with the library on validity");
    if (parsed && tracked.dump() != library.text)
        qm::fuzz::fault("parseJson reads another document: " + tracked.dump());
    if (!parsed && failure.reason.empty()) qm::fuzz::fault("parseJson failed without a reason");

    // A table of texts is read only from a document whose "texts" holds nothing but texts.
    qm::StringTable expected;
    bool allTexts = false;
    if (library.ok) {
        const json doc = json::parse(text);
        const auto it = doc.is_object() ? doc.find("texts") : doc.end();
        allTexts = it != doc.end() && it->is_object();
        if (allTexts)
            for (auto m = it->begin(); m != it->end(); ++m) {
                if (!m->is_string()) allTexts = false;
                if (allTexts) expected[m.key()] = m->get<std::string>();
            }
        if (!allTexts) expected.clear();
    }
    qm::StringTable texts;
    if (qm::readStringTable(text, "texts", texts) != allTexts || texts != expected)
        qm::fuzz::fault("readStringTable differs from the library's document");
    return 0;
}
