// Reads a GIFT file with the gift-pegjs parser, as a learning platform would,
// and prints what it understood as JSON: one entry a question or category,
// with the texts as parsed, each choice's weight and whether it is right.
// Usage: node gift_summary.js <gift-pegjs folder> <file.gift>
'use strict';

const fs = require('fs');

const [parserFolder, file] = process.argv.slice(2);
if (!parserFolder || !file) {
  process.stderr.write('usage: node gift_summary.js <gift-pegjs folder> <file.gift>\n');
  process.exit(2);
}
const parser = require(parserFolder);

let questions;
try {
  questions = parser.parse(fs.readFileSync(file, 'utf8'));
} catch (error) {
  const where = error.location ? ` at line ${error.location.start.line}, column ${error.location.start.column}` : '';
  process.stderr.write(`${file}: not GIFT${where}: ${error.message}\n`);
  process.exit(1);
}

const summary = questions.map((question) => {
  if (question.type === 'Category')
    return { type: question.type, title: question.title };
  return {
    type: question.type,
    title: question.title,
    format: question.stem.format,
    stem: question.stem.text,
    choices: (question.choices || []).map((choice) => ({
      text: choice.text.text,
      right: choice.isCorrect,
      weight: choice.weight,
    })),
    feedback: question.globalFeedback ? question.globalFeedback.text : null,
  };
});
process.stdout.write(JSON.stringify(summary, null, 1) + '\n');
