// The checks that the permissions of each class cannot express. The game's own requests pass them all; whatever
// else a client sends is refused. The master key passes over them, for grants and repairs by hand.
'use strict';

const { schema } = require('../config.json');

const fieldsOf = className => schema.definitions.find(definition => definition.className === className).fields;

const longestText = 1024;
const longestTexts = { savedGame: 65536, Review: 8192 };
// Scores are stored as padded decimal text so that text order is numeric order.
const scoreDigits = 128;
const scores = ['score', 'maxScore'];
const smallestNumber = -(2 ** 31);
const largestNumber = 2 ** 31 - 1;
// A gift record with every field at this value has been taken.
const notSet = -100;
// What the game's queries use: equality, ranges and the presence of a field.
const operators = new Set(['$eq', '$gt', '$gte', '$lte', '$exists']);
const queryOptions = new Set(['where', 'keys', 'limit', 'order', 'count']);
const fieldName = /^[A-Za-z][A-Za-z0-9_]*$/;

function refuse(message) {
  throw new Parse.Error(Parse.Error.VALIDATION_ERROR, message);
}

/// Permissions are the class's alone: an object's own could lock its owner out for good.
function checkShape(object) {
  if (object.dirtyKeys().includes('ACL') || object.getACL()) refuse('An object cannot carry permissions');
  const fields = fieldsOf(object.className);
  // Only what this request changes: a value stored earlier must not block every later write.
  for (const name of object.dirtyKeys()) {
    const value = object.get(name);
    if (value === undefined || value === null || !fields[name]) continue;
    if (fields[name].type === 'String' && value.length > (longestTexts[name] ?? longestText)) {
      refuse(`${name} is too long`);
    }
    if (fields[name].type === 'Number' && !(Number.isInteger(value) && value >= smallestNumber && value <= largestNumber)) {
      refuse(`${name} is out of range`);
    }
  }
}

/// A score of other characters could sort above every real one; shorter ones are padded as the game pads them.
function padScores(object) {
  for (const name of scores) {
    const value = object.get(name);
    if (!object.dirty(name) || value === undefined || value === null) continue;
    if (!new RegExp(`^[0-9]{1,${scoreDigits}}$`).test(value)) refuse(`${name} must be at most ${scoreDigits} digits`);
    object.set(name, value.padStart(scoreDigits, '0'));
  }
}

Parse.Cloud.beforeSave('UserProfile', ({ object, master }) => {
  if (master) return;
  checkShape(object);
  // The game names each profile's document after it; another id would be a second profile of the same player.
  if (object.get('userId') !== object.id) refuse('userId must be the object id');
  padScores(object);
});

Parse.Cloud.beforeSave('UserDataRestore', ({ object, master }) => {
  if (master) return;
  checkShape(object);
  const isReset = Object.keys(fieldsOf('UserDataRestore')).every(name => object.get(name) === notSet);
  if (!isReset) refuse('Only the master key grants a gift');
});

Parse.Cloud.beforeSave('UserFeedback', ({ object, master }) => {
  if (!master) checkShape(object);
});

Parse.Cloud.beforeFind('UserProfile', ({ query, master }) => {
  if (master) return;
  const asked = query.toJSON();
  for (const option of Object.keys(asked)) {
    if (!queryOptions.has(option)) refuse(`The option ${option} is not allowed`);
  }
  for (const [field, test] of Object.entries(asked.where ?? {})) {
    if (!fieldName.test(field)) refuse(`The condition ${field} is not allowed`);
    if (test === null || typeof test !== 'object') continue;
    for (const [operator, value] of Object.entries(test)) {
      if (!operators.has(operator) || (value !== null && typeof value === 'object')) {
        refuse(`The operator ${operator} is not allowed`);
      }
    }
  }
});
