// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A FindingOutput that writes down every call as one short line, for tests.

#include <algorithm>
#include <string>
#include <vector>

#include "activities/finding/finding_output.h"

namespace findingtest {

struct RecordingOutput : finding::FindingOutput {
    std::vector<std::string> calls;
    std::vector<finding::Prompt> prompts;
    std::vector<finding::TraceRecord> records;
    int foundChanges = 0;

    void sayPrompt(const finding::Prompt& p) override {
        prompts.push_back(p);
        calls.push_back("prompt " + std::to_string(p.animal.index) + " in " +
                        std::to_string(p.language.number));
    }
    void sayName(data::AnimalId a) override { calls.push_back("name " + std::to_string(a.index)); }
    void playSound(finding::Sound s) override {
        calls.push_back("sound " + std::string(finding::soundName(s)));
    }
    void openCard(data::AnimalId a) override { calls.push_back("open " + std::to_string(a.index)); }
    void closeCard() override { calls.push_back("close"); }
    void turnGlobeToward(data::AnimalId a) override { calls.push_back("turn " + std::to_string(a.index)); }
    void setGlow(data::AnimalId a, bool on) override {
        calls.push_back(std::string(on ? "glow " : "unglow ") + std::to_string(a.index));
    }
    void showSought(data::AnimalId a) override { calls.push_back("picture " + std::to_string(a.index)); }
    void hideSought() override { calls.push_back("no picture"); }
    void showRoundEnd(const std::vector<data::AnimalId>& row) override {
        std::string line = "row";
        for (const auto a : row) line += " " + std::to_string(a.index);
        calls.push_back(line);
    }
    void hideRoundEnd() override { calls.push_back("no row"); }
    void foundChanged() override { ++foundChanges; }
    void trace(const finding::TraceRecord& r) override { records.push_back(r); }

    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }
    int count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
    std::vector<finding::TraceRecord> traced(const std::string& op) const {
        std::vector<finding::TraceRecord> out;
        for (const auto& r : records)
            if (r.op == op) out.push_back(r);
        return out;
    }
};

}  // namespace findingtest
