// What every request passes before the API sees it: the limits on each client's requests, and the checks on the
// form of a request that the API would otherwise answer with an internal error. The master key passes over all.
'use strict';

const crypto = require('node:crypto');
const express = require('express');
const net = require('node:net');
const { maxUploadSize } = require('./config.json');

// Error codes of the API.
const invalidQuery = 102;
const invalidJson = 107;
const incorrectType = 111;
const forbidden = 119;
const tooManyRequests = 100;

const minute = 60_000;
const limits = [
  { name: 'any', requests: 600, windowMs: minute, counts: () => true },
  {
    name: 'feedback',
    requests: 10,
    windowMs: minute,
    counts: (request, path) => ['POST', 'PUT'].includes(request.method) && /^\/classes\/userfeedback(\/|$)/.test(path),
  },
];
const longestList = 100;

/// What clients reach: the documents and the remote configuration, and the health check. The API's other routes,
/// for users, sessions, files, functions and the like, serve nothing that the game asks for, and some of them answer
/// an internal error.
const routes = [
  { path: /^\/classes\/[^/]+\/?$/, methods: ['GET', 'POST'] },
  { path: /^\/classes\/[^/]+\/[^/]+\/?$/, methods: ['GET', 'PUT', 'DELETE'] },
  { path: /^\/(config|health)\/?$/, methods: ['GET'] },
];

class Refusal extends Error {
  constructor(status, code, message) {
    super(message);
    Object.assign(this, { status, code });
  }
}

const refuse = (message, code = invalidQuery) => {
  throw new Refusal(400, code, message);
};

/// The eight groups of an IPv6 address in hexadecimal; an IPv4 address at its end counts as the last two.
function groupsOf(address) {
  const [head, tail] = address.split('%')[0].split('::');
  const partsOf = text => (text ? text.split(':').flatMap(part => (part.includes('.') ? ['0', '0'] : [part])) : []);
  const front = partsOf(head);
  const back = tail === undefined ? [] : partsOf(tail);
  return [...front, ...Array(8 - front.length - back.length).fill('0'), ...back].map(group =>
    parseInt(group, 16).toString(16),
  );
}

/// Whom the limits count a request against: an IPv4 address, or the /64 network of an IPv6 one, which is what a
/// single customer of a provider is given. Nothing for requests from this machine, which are not limited.
function clientOf(address) {
  if (address?.startsWith('::ffff:') && net.isIPv4(address.slice(7))) address = address.slice(7);
  if (net.isIPv4(address)) return address.startsWith('127.') ? null : address;
  if (!net.isIPv6(address)) return 'unknown';
  const groups = groupsOf(address);
  if (groups.join(':') === '0:0:0:0:0:0:0:1') return null;
  return `${groups.slice(0, 4).join(':')}::/64`;
}

/// Throws at the first text that holds a NUL, which the database cannot store.
function checkTexts(value) {
  if (typeof value === 'string') {
    if (value.includes('\0')) refuse('A text cannot hold a NUL character', invalidJson);
  } else if (value !== null && typeof value === 'object') {
    for (const [key, item] of Object.entries(value)) {
      checkTexts(key);
      checkTexts(item);
    }
  }
}

/// A write of a document holds texts and numbers, and nulls for the fields that it clears. The API would read an object
/// there as a date, a file, a pointer or an operation, and one that it cannot encode ends the worker that serves it.
function checkWrite(body) {
  if (body === null || typeof body !== 'object' || Array.isArray(body)) {
    refuse('A document is a JSON object', invalidJson);
  }
  for (const [name, value] of Object.entries(body)) {
    if (value !== null && typeof value === 'object') refuse(`${name} must be a text or a number`, incorrectType);
  }
}

/// A find's options as the URL carries them; the game sends no others.
function checkFind(query) {
  for (const [name, value] of Object.entries(query)) {
    if (typeof value !== 'string') refuse(`The option ${name} is given twice`);
  }
  if (query.where !== undefined) {
    let where;
    try {
      where = JSON.parse(query.where);
    } catch {
      refuse('The condition is not JSON');
    }
    if (where === null || typeof where !== 'object' || Array.isArray(where)) refuse('The condition is not an object');
    checkTexts(where);
  }
  if (query.limit !== undefined && !(/^[0-9]{1,3}$/.test(query.limit) && Number(query.limit) <= longestList)) {
    refuse(`The limit must be a whole number from 0 to ${longestList}`);
  }
}

/// The middleware, for the API's mount point. `count(key, windowMs)` answers how many requests `key` has made in its
/// current window, this one included, across every worker.
function guard({ masterKey, count }) {
  const key = Buffer.from(masterKey);
  const isMaster = request => {
    const given = Buffer.from(request.get('X-Parse-Master-Key') ?? '');
    return given.length === key.length && crypto.timingSafeEqual(given, key);
  };
  const readBody = express.json({ type: () => true, limit: maxUploadSize });

  const countRequest = async (request, path) => {
    const client = clientOf(request.ip);
    if (!client) return;
    for (const limit of limits) {
      if (!limit.counts(request, path)) continue;
      if ((await count(`${limit.name} ${client}`, limit.windowMs)) > limit.requests) {
        throw new Refusal(429, tooManyRequests, 'Too many requests.');
      }
    }
  };

  const checkForm = (request, path) => {
    // One request that carries many would pass every limit and check as one.
    if (/^\/batch(\/|$)/.test(path)) refuse('Batches are not served');
    if (!routes.some(route => route.path.test(path) && route.methods.includes(request.method))) {
      throw new Refusal(403, forbidden, 'Clients reach only the documents and the configuration');
    }
    checkTexts(request.query);
    checkTexts(request.body);
    if (request.body?._method !== undefined) refuse('A request cannot change its method');
    if (request.method === 'GET' && request.body && Object.keys(request.body).length > 0) {
      refuse('A read carries its options in its address');
    }
    if (request.method === 'GET' && /^\/classes\/[^/]+\/?$/.test(path)) checkFind(request.query);
    if (['POST', 'PUT'].includes(request.method)) checkWrite(request.body);
  };

  return (request, response, next) => {
    if (isMaster(request)) return next();
    const answer = refusal => {
      if (!(refusal instanceof Refusal)) return next(refusal);
      response.status(refusal.status).json({ code: refusal.code, error: refusal.message });
    };
    // As the API routes it: letter case and repeated slashes make no difference.
    const path = request.path.toLowerCase().replace(/\/{2,}/g, '/');
    countRequest(request, path).then(
      () =>
        readBody(request, response, error => {
          if (error) return answer(new Refusal(error.status ?? 400, invalidJson, 'The request is not readable JSON'));
          try {
            checkForm(request, path);
          } catch (refusal) {
            return answer(refusal);
          }
          next();
        }),
      answer,
    );
  };
}

module.exports = { guard, clientOf };
