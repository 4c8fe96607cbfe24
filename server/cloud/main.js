// The checks that the permissions of each class cannot express. The game's own requests pass them all; whatever
// else a client sends is refused. The master key passes over them, for grants and repairs by hand.
'use strict';

const { schema } = require('../config.json');

const fieldsOf = className => schema.definitions.find(definition => definition.className === className).fields;

// In bytes of UTF-8, as the database holds them: the indexes on ids, names of accounts and countries take at most
// 2,704 bytes for each entry.
const longestText = 1024;
const longestTexts = { savedGame: 65536, Review: 8192 };
// The game names each document after its player's id, which a profile holds as a text.
const longestId = longestText;
const bytesOf = text => Buffer.byteLength(text, 'utf8');
// Scores are stored as padded decimal text so that text order is numeric order.
const scoreDigits = 128;
const scores = ['score', 'maxScore'];
const smallestNumber = -(2 ** 31);
const largestNumber = 2 ** 31 - 1;
// A gift record with every field at this value has been taken.
const notSet = -100;
const queryOptions = new Set(['where', 'keys', 'limit', 'order', 'count']);
const longestList = 100;
// The leaderboards show visible players of a current version, best first.
const visible = -100;
const competingVersion = 253;
const boardOrder = '-maxScore';
// The longest league window the game asks for, in days, from its first to its last.
const longestLeague = 31;
const day = /^[0-9]{4}-[0-9]{2}-[0-9]{2}/;

function refuse(message) {
  throw new Parse.Error(Parse.Error.VALIDATION_ERROR, message);
}

/// Permissions are the class's alone: an object's own could lock its owner out for good.
function checkShape(object) {
  if (object.dirtyKeys().includes('ACL') || object.getACL()) refuse('An object cannot carry permissions');
  if (object.id !== undefined && bytesOf(String(object.id)) > longestId) refuse('The object id is too long');
  const fields = fieldsOf(object.className);
  // Only what this request changes: a value stored earlier must not block every later write.
  for (const name of object.dirtyKeys()) {
    const value = object.get(name);
    if (value === undefined || value === null || !fields[name]) continue;
    if (fields[name].type === 'String' && typeof value !== 'string') refuse(`${name} must be a text`);
    if (fields[name].type === 'String' && bytesOf(value) > (longestTexts[name] ?? longestText)) {
      refuse(`${name} is too long`);
    }
    const isNumber = Number.isInteger(value) && value >= smallestNumber && value <= largestNumber;
    if (fields[name].type === 'Number' && !isNumber) {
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

/// A write whose context asks to replace the object says in one request what the object is to be: whatever of its
/// class's fields it leaves out is cleared in the same update, so nothing that another write stored in the meantime
/// is left beside it. A write without it merges, as the API's own updates do.
function replaceWhole(object, original, context) {
  if (!original || context?.replace !== true) return;
  const given = new Set(object.dirtyKeys());
  for (const name of Object.keys(fieldsOf(object.className))) {
    if (!given.has(name)) object.unset(name);
  }
}

Parse.Cloud.beforeSave('UserProfile', ({ object, original, master, context }) => {
  replaceWhole(object, original, context);
  if (master) return;
  checkShape(object);
  // The game names each profile's document after it; another id would be a second profile of the same player.
  if (object.get('userId') !== object.id) refuse('userId must be the object id');
  padScores(object);
});

Parse.Cloud.beforeSave('UserDataRestore', ({ object, original, master, context }) => {
  replaceWhole(object, original, context);
  if (master) return;
  checkShape(object);
  const isReset = Object.keys(fieldsOf('UserDataRestore')).every(name => object.get(name) === notSet);
  if (!isReset) refuse('Only the master key grants a gift');
});

Parse.Cloud.beforeSave('UserFeedback', ({ object, original, master, context }) => {
  replaceWhole(object, original, context);
  if (!master) checkShape(object);
});

/// The test of a condition, as `{operator: value}` whichever way the client wrote it.
const testOf = condition =>
  condition !== null && typeof condition === 'object' && !Array.isArray(condition) ? condition : { $eq: condition };

const isText = value => typeof value === 'string';
const hasTests = (condition, tests) =>
  Object.keys(condition).length === Object.keys(tests).length &&
  Object.entries(tests).every(([operator, isValid]) => operator in condition && isValid(condition[operator]));

/// The league's window: whole days, from the first of its start to the last second of its end. One that ends before
/// it starts is empty, which the game asks for when the player's install date is unknown.
function isLeagueWindow({ $gte: start, $lte: end }) {
  if (!/ 00:00:00$/.test(start) || !/ 23:59:59$/.test(end) || !day.test(start) || !day.test(end)) return false;
  const days = (Date.parse(end.slice(0, 10)) - Date.parse(start.slice(0, 10))) / 86_400_000;
  return Number.isFinite(days) && days <= longestLeague;
}

/// What the game asks of the profiles: a leaderboard, best first; the number of players ahead of one score on it;
/// and the profiles of one player or account. Every other condition would walk the whole collection.
function isGameQuery(where, { order, count, limit }) {
  const conditions = Object.fromEntries(Object.entries(where).map(([field, condition]) => [field, testOf(condition)]));
  const fields = Object.keys(conditions);
  const has = (field, tests) => conditions[field] !== undefined && hasTests(conditions[field], tests);

  const onBoard = has('hideMe', { $eq: value => value === visible }) &&
    has('appVersion', { $gte: value => value === competingVersion });
  if (onBoard) {
    // A count reads no profiles: with some, it would sort every player ahead by the order it names.
    const ahead = count && !limit && order === undefined && has('maxScore', { $gt: isText });
    const top = !count && order === boardOrder && has('maxScore', { $exists: value => value === true });
    const board = fields.filter(field => !['hideMe', 'appVersion', 'maxScore'].includes(field));
    const isBoard = board.length === 0 || (board.length === 1 && has('country', { $eq: isText })) ||
      (board.length === 1 && has('installDt', { $gte: isText, $lte: isText }) && isLeagueWindow(conditions.installDt));
    return (ahead || top) && isBoard;
  }
  const lookUps = [['userId'], ['facebookId', 'loginType'], ['emailId', 'loginType']];
  return !count && order === undefined &&
    lookUps.some(lookUp => lookUp.length === fields.length && lookUp.every(field => has(field, { $eq: isText })));
}

Parse.Cloud.beforeFind('UserProfile', ({ query, master, count, isGet }) => {
  if (master) return;
  const asked = query.toJSON();
  for (const option of Object.keys(asked)) {
    if (!queryOptions.has(option)) refuse(`The option ${option} is not allowed`);
  }
  if (isGet) return;
  if (asked.limit > longestList) refuse(`At most ${longestList} profiles are read at once`);
  if (!isGameQuery(asked.where ?? {}, { order: asked.order, count, limit: asked.limit })) {
    refuse('The game asks no such query');
  }
});
