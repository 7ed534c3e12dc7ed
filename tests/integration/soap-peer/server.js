'use strict';
// An independent SOAP 1.1 peer for the integration tests: the npm package "soap" serves the
// project's WSDL documents and answers from a few fixed records. It refuses (with a SOAP
// fault) a request whose SOAPAction or Content-Type differ from what the WSDL says.
// Usage: node server.js WSDL_DIR   -> prints "listening 127.0.0.1:PORT"
const fs = require('fs');
const http = require('http');
const path = require('path');
const soap = require('soap');

const wsdlDir = process.argv[2];
const services = [
  { file: 'CurrencyConvertor.wsdl', path: '/CurrencyConvertor.asmx' },
  { file: 'uszip.wsdl', path: '/uszip.asmx' },
  { file: 'stockquote.wsdl', path: '/stockquote.asmx' },
  { file: 'congressmembers.wsdl', path: '/xmlservices/congressmembers.asmx' },
];

const rates = { USD: 1, EUR: 0.5, TRY: 30, AFA: 4, ZWD: 400 };
const quotes = {
  IBM: ['IBM', '101.25', '12/22/2026', '3:59pm', '+1.25', '100.00', '102.00', '99.50', '1000',
    '90.1B', '100.00', '+1.25%', 'International Business Machines'],
  MSFT: ['MSFT', '33.50', '12/22/2026', '3:59pm', '-0.10', '33.60', '33.90', '33.20', '2000',
    '300.0B', '33.60', '-0.30%', 'Microsoft'],
};
const quoteFields = ['Symbol', 'Last', 'Date', 'Time', 'Change', 'Open', 'High', 'Low', 'Volume',
  'MktCap', 'PreviousClose', 'PercentageChange', 'Name'];

function esc(s) {
  return String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}
function fault(text) {
  return { Fault: { faultcode: 'soap:Client', faultstring: text } };
}
function actionsOf(wsdl) {
  const out = {};
  const re = /<wsdl:operation name="([^"]+)">\s*<soap:operation soapAction="([^"]*)"/g;
  let m;
  while ((m = re.exec(wsdl)) !== null) out[m[1]] = m[2];
  return out;
}

function guarded(actions, op, fn) {
  return function (args, callback, headers, req) {
    const action = String((req && req.headers.soapaction) || '').replace(/^"|"$/g, '');
    const type = String((req && req.headers['content-type']) || '').replace(/\s/g, '').toLowerCase();
    if (action !== actions[op]) throw fault('SOAPAction ' + action + ' is not ' + actions[op]);
    if (type !== 'text/xml;charset=utf-8') throw fault('Content-Type ' + type);
    return fn(args || {});
  };
}

function handlers(name, actions) {
  const g = (op, fn) => guarded(actions, op, fn);
  switch (name) {
    case 'CurrencyConvertor.wsdl':
      return { CurrencyConvertor: { CurrencyConvertorSoap: {
        ConversionRate: g('ConversionRate', (a) => {
          if (!(a.FromCurrency in rates) || !(a.ToCurrency in rates))
            throw fault('No rate for ' + a.FromCurrency + ' to ' + a.ToCurrency);
          return { ConversionRateResult: rates[a.ToCurrency] / rates[a.FromCurrency] };
        }),
      } } };
    case 'uszip.wsdl': {
      const cities = (a) => ({ $xml: '<NewDataSet xmlns="">' +
        (a.USState === 'AL' ? ['Mobile', 'Mobile', 'Axis'] : [])
          .map((c) => '<Table><CITY>' + c + '</CITY><STATE>AL</STATE></Table>').join('') +
        '</NewDataSet>' });
      const port = {};
      for (const op of ['GetInfoByZIP', 'GetInfoByCity', 'GetInfoByState', 'GetInfoByAreaCode'])
        port[op] = g(op, (a) => ({ [op + 'Result']: cities(a) }));
      return { USZip: { USZipSoap: port } };
    }
    case 'stockquote.wsdl':
      return { StockQuote: { StockQuoteSoap: {
        GetQuote: g('GetQuote', (a) => {
          const sym = String(a.symbol || '');
          const f = quotes[sym] || quoteFields.map((n) => (n === 'Symbol' ? sym : 'N/A'));
          return { GetQuoteResult: '<StockQuotes><Stock>' +
            quoteFields.map((n, i) => '<' + n + '>' + esc(f[i]) + '</' + n + '>').join('') +
            '</Stock></StockQuotes>' };
        }),
      } } };
    case 'congressmembers.wsdl': {
      const members = (state) => ({ $xml: '<NewDataSet xmlns="">' +
        (state === 'AL' ? [['Ada Peer', 'http://a.example', '1st', 'Mobile', 'R', '225-0001', '101 RHOB'],
          ['Bo Peer', 'http://b.example', '2nd', 'Axis', 'D', '225-0002', '202 LHOB']] : [])
          .map((m) => '<Table><Name>' + m[0] + '</Name><Web_x0020_Site>' + m[1] +
            '</Web_x0020_Site><District>' + m[2] + '</District><Hometown>' + m[3] +
            '</Hometown><Party>' + m[4] + '</Party><Phone>' + m[5] + '</Phone><Room>' + m[6] +
            '</Room></Table>').join('') + '</NewDataSet>' });
      return { CongressMembers: { CongressMembersSoap: {
        GetAllMembers: g('GetAllMembers', () => ({ GetAllMembersResult: members('AL') })),
        GetMemberByState: g('GetMemberByState', (a) => ({ GetMemberByStateResult: members(a.state) })),
      } } };
    }
  }
  return {};
}

const server = http.createServer((req, res) => {
  res.statusCode = 404;
  res.end('not found');
});
server.listen(0, '127.0.0.1', () => {
  const port = server.address().port;
  for (const s of services) {
    let wsdl = fs.readFileSync(path.join(wsdlDir, s.file), 'utf8');
    wsdl = wsdl.replace(/(<soap:address location=")[^"]*/, '$1http://127.0.0.1:' + port + s.path);
    soap.listen(server, { path: s.path, services: handlers(s.file, actionsOf(wsdl)), xml: wsdl });
  }
  process.stdout.write('listening 127.0.0.1:' + port + '\n');
});
