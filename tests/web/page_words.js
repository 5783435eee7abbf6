// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the page's own words against web/page-strings.js; prints True or False
// (for tests/web/run-web-tests' check) and, when False, why on standard error.
//
// node tests/web/page_words.js shown LANG REPORT.json
//     the failure message that the page showed (page_driver's --expect-failure
//     report) is the no-WebGL message in LANG, and the page's lang is LANG
// node tests/web/page_words.js noscript INDEX.html
//     the words list has every word in every language of the app's menu, and
//     the built page's noscript block has the line of each
"use strict";
const fs = require("fs");
const path = require("path");

globalThis.self = globalThis;
require(path.join(__dirname, "../../web/page-strings.js"));
const strings = self.globePageStrings;

function verdict(problems) {
  for (const p of problems) process.stderr.write("page_words: " + p + "\n");
  console.log(problems.length === 0 ? "True" : "False");
}

const [what, ...rest] = process.argv.slice(2);
const problems = [];
if (what === "shown") {
  const [lang, reportFile] = rest;
  const report = JSON.parse(fs.readFileSync(reportFile, "utf-8"));
  const words = strings[lang];
  if (!words) problems.push("no words for " + lang);
  else if (report.message !== words.noWebgl + " " + words.noWebglHint)
    problems.push(`the page said ${JSON.stringify(report.message)}, not the ${lang} words`);
  if (report.lang !== lang) problems.push(`the page's lang is ${report.lang}, not ${lang}`);
  if (report.started) problems.push("the app started without WebGL 2");
} else if (what === "noscript") {
  const page = fs.readFileSync(rest[0], "utf-8");
  const escape = (t) => t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
  const keys = Object.keys(strings.en);
  for (const [lang, words] of Object.entries(strings)) {
    const missing = keys.filter((k) => typeof words[k] !== "string" || words[k] === "");
    if (missing.length) problems.push(`${lang} lacks ${missing.join(", ")}`);
    if (!page.includes(`<p lang="${lang}"`) || !page.includes(escape(words.noscript || "")))
      problems.push(`the page's noscript block has no ${lang} line`);
  }
  // Every language of the app's menu: English and those of po/LINGUAS.
  const linguas = fs.readFileSync(path.join(__dirname, "../../po/LINGUAS"), "utf-8").split("\n")
    .map((l) => l.replace(/#.*/, "").trim()).filter((l) => l).map((l) => l.replace("_", "-"));
  for (const lang of ["en", ...linguas]) if (!strings[lang]) problems.push("no words in " + lang);
} else {
  problems.push("unknown check " + what);
}
verdict(problems);
